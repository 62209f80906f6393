// One press does one thing, through whole runs of glyphora: the rules both
// editors keep, with glyphora's menus at (170, 20) and (150, 20); and its own:
// a menu-bar cell runs once per press; the press that closes a message box is
// used up; a held press acts only in the region where it began.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/resources/resources.h"
#include "editor/state.h"
#include "editor/window_title.h"
#include "editor_run.h"
#include "fonts/font.h"
#include "platform/headless/headless.h"
#include "tests/editor/press_rules.h"

namespace press_rules {
namespace {

using editor::Editor;
using editor_tests::ClickTones;
using editor_tests::kDismissBanner;

// The menu-bar cells.
constexpr Place kQuit = screen_places::kQuitCell, kLoad = screen_places::kLoadCell,
                kFont = screen_places::kFontCell, kUndo = screen_places::kUndoCell,
                kCopy = screen_places::kCopyCell, kSwap = screen_places::kSwapCell,
                kClear = screen_places::kClearCell, kColour = screen_places::kColourCell;
// Items of the menus at (170, 20) and (150, 20): item k's band is rows
// 20 + 12k .. 31 + 12k.
constexpr int kItem1Row = 38, kItem2Row = 50;
constexpr int kItemColumn = 200;
// The cell of B in the table, and the up arrow of the arrow pad.
constexpr Place kTableB = screen_places::TableCellOf('B');
constexpr Place kUpArrow = {213, 75};

// A menu is open while its frame's top-left corner is on the screen.
bool MenuOpenAt(int x, int y) {
  return PixelAt(x, y) == 25 && PixelAt(x + 1, y + 1) == 25;
}
// "Really?" at (170, 20), with the Load menu at (150, 20) gone.
bool ReallyOpen() {
  return MenuOpenAt(170, 20) && PixelAt(150, 20) != 25;
}

std::vector<WaitCase> WaitCases() {
  const std::string font_menu = Press(kFont) + Wait(200);
  const std::string colour_menu = Press(kColour) + Wait(200);
  const std::string load_menu = Press(kLoad) + Wait(200);
  const auto title_is = [](std::string_view title) {
    return [title] { return headless::WindowTitle() == title && Unchanged(); };
  };
  return {
      {"FONT", "", kFont, [] { return MenuOpenAt(170, 20); },
       Press(kItemColumn, kItem2Row),  // Clear
       [](std::optional<int>) { return GlyphsAll(0); }},
      {"LOAD", "", kLoad, [] { return MenuOpenAt(150, 20); },
       Press(kItemColumn, kItem1Row),  // Font *.FON: "Really?" opens, the Load menu is gone
       [](std::optional<int>) { return ReallyOpen(); }},
      {"COLOR", "", kColour, [] { return MenuOpenAt(170, 20); },
       Press(kItemColumn, kItem1Row),  // Swap: the pick waits
       [](std::optional<int>) { return headless::WindowTitle() == editor::kColourPickWaitTitle; }},
      {"QUIT's Really?", "", kQuit, [] { return MenuOpenAt(170, 20); },
       Press(kItemColumn, kItem1Row),  // YEAH!!!
       [](std::optional<int> ended) { return ended == 0; }},
      {"LOAD > Font's Really?",
       load_menu,
       {kItemColumn, kItem1Row},
       ReallyOpen,
       Press(kItemColumn, kItem1Row),
       [](std::optional<int>) { return PixelAt(30, 50) == 25; }},  // the font-name prompt
      {"COPY", "", kCopy, title_is(editor::kCopyWaitTitle), Press(kTableB),
       [](std::optional<int>) {
         return Editor().current_character == 'B' &&
                std::ranges::equal(fonts::Glyph(Editor().edited_font, 'B'),
                                   fonts::Glyph(editor::InterfaceFont(), 'A'));
       }},
      {"SWAP", "", kSwap, title_is(editor::kSwapWaitTitle), Press(kTableB),
       [](std::optional<int>) {
         return Editor().current_character == 'B' &&
                std::ranges::equal(fonts::Glyph(Editor().edited_font, 'A'),
                                   fonts::Glyph(editor::InterfaceFont(), 'B'));
       }},
      {"FONT > Shift",
       font_menu,
       {kItemColumn, kItem1Row},
       title_is(editor::kShiftWaitTitle),
       Press(kUpArrow),  // one step: a 30 ms press is let go of within the step's pause
       [](std::optional<int>) {
         return Editor().edited_font.bytes ==
                editor_tests::EveryGlyphRotatedUp(editor::InterfaceFont(), 1).bytes;
       }},
      {"the colour box", "", screen_places::kColourBox, title_is(editor::kColourPickWaitTitle),
       PressOnInk(), [](std::optional<int>) { return Editor().current_colour == InkOfA().colour; }},
      {"COLOR > Swap",
       colour_menu,
       {kItemColumn, kItem1Row},
       title_is(editor::kColourPickWaitTitle),
       PressOnInk(),
       [](std::optional<int>) { return Editor().current_colour == InkOfA().colour; }},
      {"COLOR > Replace",
       colour_menu,
       {kItemColumn, kItem2Row},
       title_is(editor::kColourPickWaitTitle),
       PressOnInk(),
       [](std::optional<int>) {
         const auto a = fonts::Glyph(Editor().edited_font, 'A');
         return Editor().current_colour == 0 && std::ranges::count(a, InkOfA().colour) == 0;
       }},
  };
}

std::vector<DragCase> DragCases() {
  return {
      {"FONT > Clear",
       kFont,
       {kItemColumn, kItem2Row},
       300,
       std::nullopt,
       [] { return GlyphsAll(0); }},
      {"COLOR > Swap",
       kColour,
       {kItemColumn, kItem1Row},
       300,
       std::nullopt,
       [] { return headless::WindowTitle() == editor::kColourPickWaitTitle; }},
      {"LOAD > Font", kLoad, {kItemColumn, kItem1Row}, 300, std::nullopt, ReallyOpen},
      {"QUIT > YEAH!!!", kQuit, {kItemColumn, kItem1Row}, 300, 0, nullptr},
  };
}

PressProfile GlyphoraProfile() {
  PressProfile profile;
  profile.name = "glyphora";
  profile.run = editor_tests::RunGlyphora;
  profile.prepare = [] {};
  profile.start = kDismissBanner;
  profile.frame_colour = 25;
  profile.name_prompt = {30, 50};
  profile.save_clicks = 1;
  profile.wait_cases = WaitCases;
  profile.drag_cases = DragCases;
  profile.font_cell = kFont;
  profile.off_font_items = {{kItemColumn, 25}, {kItemColumn, 125}};  // the title; below the menu
  profile.font_menu_open = [] { return MenuOpenAt(170, 20); };
  profile.clear_item = {kItemColumn, kItem2Row};
  return profile;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Glyphora, PressRules, ::testing::Values(GlyphoraProfile()));

namespace {

// The rules of glyphora alone.

// A held cell runs once, with one click sound, and the press ends there.
TEST_P(PressRules, AHeldMenuCellRunsItsCommandOnce) {
  for (const int hold_ms : {300, 700}) {
    for (const Place cell : {kClear, kUndo}) {
      Run(kDismissBanner + Press(286, 90) + Wait(20) + Press(cell, hold_ms) + Wait(300));
      EXPECT_EQ(ClickTones().size(), 1u) << cell.x << "," << cell.y << " " << hold_ms;
    }
  }
}

// The click that closes a message box lands on the table or the grid and
// changes nothing there, however long it is held.
TEST_P(PressRules, TheClickThatClosesAMessageBoxChangesNothingUnderIt) {
  const std::string missing =
      kDismissBanner + Press(kLoad) + Wait(200) + Press(kItemColumn, kItem1Row) + Wait(200) +
      Press(kItemColumn, kItem1Row) + Wait(200) + "type missing\nwait 100\nkey enter\nwait 300\n";
  Run(missing);
  ASSERT_EQ(PixelAt(100, 50), 25);  // " File not found "
  for (const int hold_ms : {30, 300}) {
    Run(missing + Press(135, 60, hold_ms) + Wait(300));  // the cell of R
    EXPECT_NE(PixelAt(100, 50), 25) << hold_ms;
    EXPECT_EQ(Editor().current_character, 65) << hold_ms;
    Run(missing + Press(203, 111, hold_ms) + Wait(300));
    EXPECT_TRUE(Unchanged()) << hold_ms;
  }
}

// A stroke that leaves the grid upwards never reaches the width bar, and
// paints again when it comes back.
TEST_P(PressRules, AStrokeActsOnlyInTheGridWhereItBegan) {
  const std::size_t first = editor_tests::PixelOffset(65, 1, 1, 7, 11);
  const std::size_t again = editor_tests::PixelOffset(65, 3, 1, 7, 11);
  Run(kDismissBanner + Press(319, 199) + Wait(20) +  // colour 255
      "move 208 116\nwait 5\ndown\nwait 20\nmove 208 100\nwait 20\nmove 240 99\n"
      "wait 20\nmove 218 116\nwait 20\nup\nwait 100\n");
  const auto& state = Editor();
  EXPECT_EQ(fonts::AdvanceWidth(state.edited_font, 65), 7);
  EXPECT_EQ(editor_tests::Differences(editor::InterfaceFont(), state.edited_font),
            (std::vector<std::size_t>{first, again}));
  EXPECT_EQ(state.edited_font.bytes[first], 255);
  EXPECT_EQ(state.edited_font.bytes[again], 255);
}

// Dragging within the width bar, the table and the swatches still slides;
// the arrow pad still repeats while held.
TEST_P(PressRules, DraggingWithinARegionStillSlides) {
  Run(kDismissBanner +
      "move 203 100\nwait 5\ndown\nwait 20\nmove 230 100\nwait 20\nup\nwait 20\n"
      "move 5 5\nwait 5\ndown\nwait 20\nmove 20 5\nwait 20\nmove 35 5\nwait 20\nup\n"
      "wait 20\nmove 286 75\nwait 5\ndown\nwait 20\nmove 286 79\nwait 20\nup\nwait 20\n");
  EXPECT_EQ(fonts::AdvanceWidth(Editor().edited_font, 65), 6);
  EXPECT_EQ(Editor().current_character, 34);
  EXPECT_EQ(Editor().current_colour, 34);

  // One shift as the press goes down, the next once it is held 400 ms, then
  // one every 100 ms: 650 ms make four, and the undo copy is the font before
  // the fourth.
  Run(kDismissBanner + Press(kUpArrow, 650) + Wait(50));
  EXPECT_EQ(Editor().edited_font.bytes,
            editor_tests::RotatedUp(editor::InterfaceFont(), 'A', 4).bytes);
  EXPECT_EQ(Editor().undo_copy.bytes,
            editor_tests::RotatedUp(editor::InterfaceFont(), 'A', 3).bytes);
}

}  // namespace
}  // namespace press_rules
