#include "editor/history.h"

#include <utility>

#include "dialogs/dialog_fonts.h"
#include "editor/panels.h"
#include "editor/size_areas.h"
#include "editor/state.h"
#include "fonts/font.h"
#include "screen/input.h"

namespace editor {

namespace {

History& TheHistory() {
  return Editor().history;
}

std::size_t StepsBytes(const auto& steps) {
  std::size_t bytes = 0;
  for (const HistoryStep& step : steps) bytes += step.font.size();
  return bytes;
}

// The oldest steps back go until the depth and the bytes are within bounds.
void KeepWithinBounds() {
  History& history = TheHistory();
  while (!history.back.empty() &&
         (history.back.size() > kHistoryDepth || HistoryBytes() > kHistoryBytes)) {
    history.back.pop_front();
  }
}

// The edited font becomes `bytes`; a font of another size clears the table
// and grid areas of the old one first, as LOAD and Resize do.
void ShowRestoredFont(std::vector<std::uint8_t> bytes) {
  EditorState& state = Editor();
  const std::vector<std::uint8_t>& now = state.edited_font.bytes;
  const bool resized =
      bytes.size() < 2 || now.size() < 2 || bytes[0] != now[0] || bytes[1] != now[1];
  state.edited_font.bytes = std::move(bytes);
  state.undo_copy = state.edited_font;
  dialogs::SelectEditedFont();
  screen::MouseHide();
  if (resized) ClearTableAndGridAreas();
  DrawZoomedGlyph(state.current_character);
  if (resized) FrameCharacter(state.current_character, kMarkColour);
  DrawWidthBar();
  DrawCharacterTable();
  screen::MouseShow();
}

// Moves the newest step of `from` to `to`, holding the font as it is now,
// and shows the step's font.
std::optional<std::string> MoveStep(auto& from, auto& to) {
  if (from.empty()) return std::nullopt;
  HistoryStep step = std::move(from.back());
  from.pop_back();
  to.push_back({Editor().edited_font.bytes, step.name});
  ShowRestoredFont(std::move(step.font));
  return step.name;
}

}  // namespace

void BeginGesture() {
  History& history = TheHistory();
  if (history.gesture_before) return;
  history.gesture_before = Editor().edited_font.bytes;
  history.gesture_name.clear();
}

void NameGesture(std::string name) {
  TheHistory().gesture_name = std::move(name);
}

void EndGesture() {
  History& history = TheHistory();
  if (!history.gesture_before) return;
  std::vector<std::uint8_t> before = std::move(*history.gesture_before);
  history.gesture_before.reset();
  if (before == Editor().edited_font.bytes) return;
  history.back.push_back(
      {std::move(before), history.gesture_name.empty() ? "change" : history.gesture_name});
  history.forth.clear();
  KeepWithinBounds();
}

std::optional<std::string> StepBack() {
  History& history = TheHistory();
  return MoveStep(history.back, history.forth);
}

std::optional<std::string> StepForth() {
  History& history = TheHistory();
  std::optional<std::string> name = MoveStep(history.forth, history.back);
  KeepWithinBounds();
  return name;
}

std::size_t HistoryBytes() {
  const History& history = TheHistory();
  return StepsBytes(history.back) + StepsBytes(history.forth);
}

}  // namespace editor
