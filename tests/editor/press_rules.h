// The rules of presses that both editors keep, written once. Each editor
// comes as a profile: how a run of it starts, where its menus and prompts
// are and how they look, and the cases that check the rules on its screen.
// The test binary of each editor runs the rules for its own profile.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "editor/resources/resources.h"
#include "editor/state.h"
#include "fonts/font.h"
#include "tests/editor/editor_run.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/screen_places.h"

namespace press_rules {

using editor_tests::PixelAt;
using editor_tests::Press;
using editor_tests::Wait;
using screen_places::Place;

// How long people and scripts hold a press.
inline constexpr int kHoldTimes[] = {30, 120, 300, 700};

// A press that goes down at one place and is let go of at another.
inline std::string Drag(Place from, Place to) {
  return "move " + std::to_string(from.x) + " " + std::to_string(from.y) +
         "\nwait 5\ndown\nwait 150\nmove " + std::to_string(to.x) + " " + std::to_string(to.y) +
         "\nwait 150\nup\n";
}

// The first pixel of A that is not the font background, and its colour.
struct Ink {
  int column = 0, row = 0;
  std::uint8_t colour = 0;
};
inline Ink InkOfA() {
  const auto a = fonts::Glyph(editor::InterfaceFont(), 65);
  for (std::size_t i = 0; i < 77; ++i) {
    if (a[i] != a[0]) return {static_cast<int>(i % 7), static_cast<int>(i / 7), a[i]};
  }
  return {};
}
// A press on that pixel in the grid, which both editors put at (203, 111).
inline std::string PressOnInk() {
  const Ink ink = InkOfA();
  return Press(203 + 5 * ink.column, 111 + 5 * ink.row);
}

inline bool GlyphsAll(std::uint8_t colour) {
  const auto& bytes = editor::Editor().edited_font.bytes;
  return std::all_of(bytes.begin() + fonts::kGlyphsOffset, bytes.end(),
                     [colour](std::uint8_t b) { return b == colour; });
}
inline bool Unchanged() {
  return editor::Editor().edited_font.bytes == editor::InterfaceFont().bytes;
}

// A dialog or a command that a press opens or starts, and the press that
// answers it.
struct WaitCase {
  const char* what;
  std::string before;  // the steps before the press that opens or starts it
  Place at;            // where that press goes down
  // True while the dialog or command waits, after the opening press.
  std::function<bool()> waiting;
  std::string answer;  // the next press
  std::function<bool(std::optional<int>)> answered;
};

// A press on a menu cell dragged to an item and let go of there.
struct DragCase {
  const char* what;
  Place from, to;
  int wait_ms;                 // after the release
  std::optional<int> ended;    // where the run ends: an exit code, or none
  std::function<bool()> done;  // what the item did, where the run goes on
};

struct PressProfile {
  // The window title's first word.
  std::string name;
  std::function<std::optional<int>(const std::string& script)> run;
  // Writes the files the program reads as it starts, and names them.
  std::function<void()> prepare;
  std::vector<std::string> start_files;
  // The steps before the main loop takes presses.
  std::string start;
  // The colour of a dialog's frame, and a pixel of the name prompt's frame.
  std::uint8_t frame_colour = 0;
  Place name_prompt;
  // The click sounds of a SAVE.
  std::size_t save_clicks = 0;
  std::function<std::vector<WaitCase>()> wait_cases;
  std::function<std::vector<DragCase>()> drag_cases;
  // The FONT menu's cell, places off its items, the menu open, and its Clear.
  Place font_cell;
  std::vector<Place> off_font_items;
  std::function<bool()> font_menu_open;
  Place clear_item;
};

inline void PrintTo(const PressProfile& profile, std::ostream* out) {
  *out << profile.name;
}

// Each test in a scratch directory holding what the program reads as it
// starts.
class PressRules : public ::testing::TestWithParam<PressProfile> {
 protected:
  void SetUp() override {
    scratch_.Enter("press-rules");
    GetParam().prepare();
  }
  void TearDown() override { scratch_.Leave(); }

  static std::optional<int> Run(const std::string& script) { return GetParam().run(script); }

  test_files::ScratchDirectory scratch_;
};

}  // namespace press_rules
