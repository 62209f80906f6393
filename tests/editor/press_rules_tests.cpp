// One press does one thing, through whole runs of glyphora: a menu or a
// command that waits for a press never takes the press that opened it,
// however long that press is held; a menu opened by a held press takes the
// item that press is let go of on; a menu-bar cell runs once per press; the
// press that closes a dialog is used up; a held press acts only in the region
// where it began.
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
#include "tests/support/scratch_directory.h"

namespace {

using editor::Editor;
using editor_tests::ClickTones;
using editor_tests::kDismissBanner;
using editor_tests::PixelAt;
using editor_tests::Press;
using editor_tests::RunGlyphora;
using editor_tests::Wait;

// How long people and scripts hold a press.
constexpr int kHoldTimes[] = {30, 120, 300, 700};

// The menu-bar cells.
using screen_places::Place;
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

std::string PressAt(Place at, int hold_ms = 30) {
  return Press(at, hold_ms);
}

// A press that goes down at one place and is let go of at another.
std::string Drag(Place from, int to_x, int to_y) {
  return "move " + std::to_string(from.x) + " " + std::to_string(from.y) +
         "\nwait 5\ndown\nwait 150\nmove " + std::to_string(to_x) + " " + std::to_string(to_y) +
         "\nwait 150\nup\n";
}

// The first pixel of A that is not the font background, and its colour.
struct Ink {
  int column = 0, row = 0;
  std::uint8_t colour = 0;
};
Ink InkOfA() {
  const auto a = fonts::Glyph(editor::InterfaceFont(), 65);
  for (int i = 0; i < 77; ++i) {
    if (a[i] != a[0]) return {i % 7, i / 7, a[i]};
  }
  return {};
}
std::string PressOnInk() {
  const Ink ink = InkOfA();
  return Press(203 + 5 * ink.column, 111 + 5 * ink.row);
}

bool GlyphsAll(std::uint8_t colour) {
  const auto& bytes = Editor().edited_font.bytes;
  return std::all_of(bytes.begin() + fonts::kGlyphsOffset, bytes.end(),
                     [colour](std::uint8_t b) { return b == colour; });
}
bool Unchanged() {
  return Editor().edited_font.bytes == editor::InterfaceFont().bytes;
}

// A menu is open while its frame's top-left corner is on the screen.
bool MenuOpenAt(int x, int y) {
  return PixelAt(x, y) == 25 && PixelAt(x + 1, y + 1) == 25;
}
// "Really?" at (170, 20), with the Load menu at (150, 20) gone.
bool ReallyOpen() {
  return MenuOpenAt(170, 20) && PixelAt(150, 20) != 25;
}

struct WaitCase {
  const char* what;
  std::string before;  // the steps before the press that opens or starts it
  Place at;            // where that press goes down
  // True while the dialog or command waits, after the opening press.
  std::function<bool()> waiting;
  std::string answer;  // the next press
  std::function<bool(std::optional<int>)> answered;
};

std::vector<WaitCase> WaitCases() {
  const std::string font_menu = PressAt(kFont) + Wait(200);
  const std::string colour_menu = PressAt(kColour) + Wait(200);
  const std::string load_menu = PressAt(kLoad) + Wait(200);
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
      {"COPY", "", kCopy, title_is(editor::kCopyWaitTitle), PressAt(kTableB),
       [](std::optional<int>) {
         return Editor().current_character == 'B' &&
                std::ranges::equal(fonts::Glyph(Editor().edited_font, 'B'),
                                   fonts::Glyph(editor::InterfaceFont(), 'A'));
       }},
      {"SWAP", "", kSwap, title_is(editor::kSwapWaitTitle), PressAt(kTableB),
       [](std::optional<int>) {
         return Editor().current_character == 'B' &&
                std::ranges::equal(fonts::Glyph(Editor().edited_font, 'A'),
                                   fonts::Glyph(editor::InterfaceFont(), 'B'));
       }},
      {"FONT > Shift",
       font_menu,
       {kItemColumn, kItem1Row},
       title_is(editor::kShiftWaitTitle),
       PressAt(kUpArrow),  // one step: a 30 ms press is let go of within the step's pause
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

// The opening press held 30 to 700 ms: the dialog or command still waits
// 400 ms after its release, and the next press is its answer (600 ms after
// the release, past the colour pick's pause).
TEST(PressRules, NothingTakesThePressThatOpenedItHoweverLongItIsHeld) {
  for (const WaitCase& c : WaitCases()) {
    for (const int hold_ms : kHoldTimes) {
      SCOPED_TRACE(std::string(c.what) + ", held " + std::to_string(hold_ms) + " ms");
      const std::string opened = kDismissBanner + c.before + Press(c.at, hold_ms) + Wait(400);
      EXPECT_EQ(RunGlyphora(opened), std::nullopt);
      EXPECT_TRUE(c.waiting());
      const std::optional<int> ended = RunGlyphora(opened + Wait(200) + c.answer + Wait(400));
      EXPECT_TRUE(c.answered(ended));
    }
  }
}

// Pressed on the menu bar, dragged to an item and let go of there: the item
// runs. Let go of on the title or outside, the menu stays open for a click.
TEST(PressRules, PressDragReleaseOnAMenuItemChoosesIt) {
  EXPECT_EQ(RunGlyphora(kDismissBanner + Drag(kFont, kItemColumn, kItem2Row) + Wait(300)),
            std::nullopt);
  EXPECT_TRUE(GlyphsAll(0));  // Clear
  EXPECT_EQ(RunGlyphora(kDismissBanner + Drag(kColour, kItemColumn, kItem1Row) + Wait(300)),
            std::nullopt);
  EXPECT_EQ(headless::WindowTitle(), editor::kColourPickWaitTitle);  // Swap
  EXPECT_EQ(RunGlyphora(kDismissBanner + Drag(kLoad, kItemColumn, kItem1Row) + Wait(300)),
            std::nullopt);
  EXPECT_TRUE(ReallyOpen());  // Font
  EXPECT_EQ(RunGlyphora(kDismissBanner + Drag(kQuit, kItemColumn, kItem1Row) + Wait(300)), 0);

  for (const int title_row : {25, 125}) {  // the title; below the menu
    const std::string let_go = kDismissBanner + Drag(kFont, kItemColumn, title_row) + Wait(300);
    EXPECT_EQ(RunGlyphora(let_go), std::nullopt) << title_row;
    EXPECT_TRUE(MenuOpenAt(170, 20) && Unchanged()) << title_row;
    RunGlyphora(let_go + Press(kItemColumn, kItem2Row) + Wait(300));
    EXPECT_TRUE(GlyphsAll(0)) << title_row;
  }
}

// A held cell runs once, with one click sound, and the press ends there.
TEST(PressRules, AHeldMenuCellRunsItsCommandOnce) {
  for (const int hold_ms : {300, 700}) {
    for (const Place cell : {kClear, kUndo}) {
      RunGlyphora(kDismissBanner + Press(286, 90) + Wait(20) + PressAt(cell, hold_ms) + Wait(300));
      EXPECT_EQ(ClickTones().size(), 1u) << cell.x << "," << cell.y << " " << hold_ms;
    }
  }
}

// The press on SAVE is still down while the name is typed; after Enter the
// main loop does not ask again.
TEST(PressRules, AHeldSaveAsksForTheNameOnce) {
  test_files::ScratchDirectory scratch;
  scratch.Enter("glyphora-press");
  const std::string script = kDismissBanner + "move 260 29\nwait 5\ndown\nwait 200\n" +
                             "type held\nwait 100\nkey enter\nwait 400\nup\nwait 400\n";
  EXPECT_EQ(RunGlyphora(script), std::nullopt);
  EXPECT_EQ(test_files::Entries("."), std::vector<std::string>{"held.fon"});
  EXPECT_NE(PixelAt(30, 50), 25);  // no second prompt
  EXPECT_EQ(ClickTones().size(), 1u);
  EXPECT_EQ(headless::WindowTitle(), "glyphora \u2014 held.fon");
  scratch.Leave();
}

// The click that closes a message box lands on the table or the grid and
// changes nothing there, however long it is held.
TEST(PressRules, TheClickThatClosesAMessageBoxChangesNothingUnderIt) {
  test_files::ScratchDirectory scratch;
  scratch.Enter("glyphora-press");
  const std::string missing =
      kDismissBanner + PressAt(kLoad) + Wait(200) + Press(kItemColumn, kItem1Row) + Wait(200) +
      Press(kItemColumn, kItem1Row) + Wait(200) + "type missing\nwait 100\nkey enter\nwait 300\n";
  RunGlyphora(missing);
  ASSERT_EQ(PixelAt(100, 50), 25);  // " File not found "
  for (const int hold_ms : {30, 300}) {
    RunGlyphora(missing + Press(135, 60, hold_ms) + Wait(300));  // the cell of R
    EXPECT_NE(PixelAt(100, 50), 25) << hold_ms;
    EXPECT_EQ(Editor().current_character, 65) << hold_ms;
    RunGlyphora(missing + Press(203, 111, hold_ms) + Wait(300));
    EXPECT_TRUE(Unchanged()) << hold_ms;
  }
  scratch.Leave();
}

// A stroke that leaves the grid upwards never reaches the width bar, and
// paints again when it comes back.
TEST(PressRules, AStrokeActsOnlyInTheGridWhereItBegan) {
  const std::size_t first = editor_tests::PixelOffset(65, 1, 1, 7, 11);
  const std::size_t again = editor_tests::PixelOffset(65, 3, 1, 7, 11);
  RunGlyphora(kDismissBanner + Press(319, 199) + Wait(20) +  // colour 255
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
TEST(PressRules, DraggingWithinARegionStillSlides) {
  RunGlyphora(kDismissBanner +
              "move 203 100\nwait 5\ndown\nwait 20\nmove 230 100\nwait 20\nup\nwait 20\n"
              "move 5 5\nwait 5\ndown\nwait 20\nmove 20 5\nwait 20\nmove 35 5\nwait 20\nup\n"
              "wait 20\nmove 286 75\nwait 5\ndown\nwait 20\nmove 286 79\nwait 20\nup\nwait 20\n");
  EXPECT_EQ(fonts::AdvanceWidth(Editor().edited_font, 65), 6);
  EXPECT_EQ(Editor().current_character, 34);
  EXPECT_EQ(Editor().current_colour, 34);

  // One shift as the press goes down, the next once it is held 400 ms, then
  // one every 100 ms: 650 ms make four, and the undo copy is the font before
  // the fourth.
  RunGlyphora(kDismissBanner + PressAt(kUpArrow, 650) + Wait(50));
  EXPECT_EQ(Editor().edited_font.bytes,
            editor_tests::RotatedUp(editor::InterfaceFont(), 'A', 4).bytes);
  EXPECT_EQ(Editor().undo_copy.bytes,
            editor_tests::RotatedUp(editor::InterfaceFont(), 'A', 3).bytes);
}

}  // namespace
