// The editor's history of changes to the edited font: every gesture that
// changed it (from a press to its release, a menu command with its dialogs,
// one key) is one step, taken back by Ctrl+Z and done again by Ctrl+Y. It sits
// beside the UNDO cell's one undo copy and changes nothing of it but what a
// step back or forth must.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace editor {

// At most this many steps back, and at most this many bytes of fonts held
// for them (a step holds a whole font, at most 32,984 bytes); the oldest
// steps go first.
inline constexpr std::size_t kHistoryDepth = 256;
inline constexpr std::size_t kHistoryBytes = std::size_t{64} << 20;

struct HistoryStep {
  std::vector<std::uint8_t> font;  // the whole edited font on the other side of the step
  std::string name;                // what the step did: "stroke", "Resize 9 × 12"
};

struct History {
  std::deque<HistoryStep> back;    // the fonts before each step, the newest last
  std::vector<HistoryStep> forth;  // the fonts after each step taken back, the newest last
  std::optional<std::vector<std::uint8_t>> gesture_before;  // while a gesture is open
  std::string gesture_name;
};

// Opens a gesture, if none is open: the edited font as it is now is what a
// step back would give.
void BeginGesture();
// Names the change of the open gesture; the last name given stands.
void NameGesture(std::string name);
// Closes the open gesture: if the edited font differs from what it was as
// the gesture began, that is one step back, and the steps forth are gone.
void EndGesture();

// Takes back the newest step, or does the newest step taken back again: the
// edited font becomes what it was on the other side of it (its size too), is
// drawn, and the UNDO cell's undo copy becomes equal to it. The step's name,
// or none when there was nothing to take back or do again.
std::optional<std::string> StepBack();
std::optional<std::string> StepForth();

// The bytes the steps hold.
std::size_t HistoryBytes();

}  // namespace editor
