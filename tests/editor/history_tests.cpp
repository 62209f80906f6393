// The history of Ctrl+Z and Ctrl+Y and the keys of the main loop, through
// whole runs of glyphora: each gesture is one step, every change to the font
// is in it, and what the Parts of the screen do stays as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/font_edits.h"
#include "editor/glyphora.h"
#include "editor/guides.h"
#include "editor/history.h"
#include "editor/resources/resources.h"
#include "editor/state.h"
#include "editor_run.h"
#include "fonts/font.h"
#include "platform/headless/headless.h"
#include "tests/support/scratch_directory.h"

namespace editor_tests {
namespace {

using editor::Editor;
using screen_places::GridCell;

const std::string kUndoKey = "key 26\nwait 50\n";
const std::string kRedoKey = "key 25\nwait 50\n";
const std::string kFontCell = CellPress(screen_places::kFontCell);
const std::string kLoadCell = CellPress(screen_places::kLoadCell);
const std::string kColourCell = CellPress(screen_places::kColourCell);
const std::string kYeah = MenuItem(1);

// A stroke held across grid cells of one row, a cell every 40 ms.
std::string Stroke(int row, int first_column, int last_column) {
  const auto at = [&](int column) {
    const auto place = GridCell(column, row);
    return std::to_string(place.x) + " " + std::to_string(place.y);
  };
  std::string steps = "move " + at(first_column) + "\nwait 5\ndown\nwait 40\n";
  for (int c = first_column + 1; c <= last_column; ++c) steps += "move " + at(c) + "\nwait 40\n";
  return steps + "up\nwait 50\n";
}

std::vector<std::uint8_t> FontAfter(const std::string& script) {
  EXPECT_EQ(RunGlyphora(kDismissBanner + script), std::nullopt);
  return Editor().edited_font.bytes;
}

const std::vector<std::uint8_t>& StartFont() {
  static const std::vector<std::uint8_t> bytes = editor::InterfaceFont().bytes;
  return bytes;
}

TEST(History, EachStrokeIsOneStepTakenBackAndDoneAgain) {
  const std::string first = Stroke(0, 0, 3), second = Stroke(2, 1, 4);
  const auto after_first = FontAfter(first);
  const auto after_both = FontAfter(first + second);
  ASSERT_NE(after_first, StartFont());
  ASSERT_NE(after_both, after_first);
  EXPECT_EQ(FontAfter(first + second + kUndoKey), after_first);
  EXPECT_EQ(headless::WindowTitle(), "glyphora \u2014 untitled* \u2014 undone: stroke");
  EXPECT_EQ(FontAfter(first + second + kUndoKey + kUndoKey), StartFont());
  EXPECT_EQ(FontAfter(first + second + kUndoKey + kUndoKey + kRedoKey + kRedoKey), after_both);
  EXPECT_EQ(headless::WindowTitle(), "glyphora \u2014 untitled* \u2014 redone: stroke");
  // A new change after a step back leaves nothing to do again.
  const auto second_alone = FontAfter(second);
  EXPECT_EQ(FontAfter(first + kUndoKey + second + kRedoKey), second_alone);
  EXPECT_EQ(headless::WindowTitle(), "glyphora \u2014 untitled* \u2014 nothing to redo");
  // The UNDO cell still takes back the last cell of a stroke alone ...
  const auto shorter_stroke = FontAfter(Stroke(0, 0, 2));
  EXPECT_EQ(FontAfter(first + CellPress(screen_places::kUndoCell)), shorter_stroke);
  // ... and is a step of its own.
  EXPECT_EQ(FontAfter(first + CellPress(screen_places::kUndoCell) + kUndoKey), after_first);
}

// Every command that changes the font, then Ctrl+Z: the start font; then
// Ctrl+Y: the font after the command.
TEST(History, EveryChangeToTheFontIsOneStep) {
  struct Case {
    const char* name;
    std::string script;
  };
  const Case cases[] = {
      {"CLEAR", CellPress(screen_places::kClearCell)},
      {"COPY",
       CellPress(screen_places::kCopyCell) + Press(screen_places::TableCellOf('B')) + Wait(200)},
      {"SWAP",
       CellPress(screen_places::kSwapCell) + Press(screen_places::TableCellOf('B')) + Wait(200)},
      {"the arrow pad held", Press(205, 80, 900) + Wait(100)},
      {"the width bar dragged",
       "move 250 98\nwait 5\ndown\nwait 40\nmove 230 98\nwait 40\nup\nwait 50\n"},
      {"Font > Shift held",
       kFontCell + MenuItem(1) + Press(222, 80, 900) + Wait(200) + Press(100, 190) + Wait(200)},
      {"Font > Clear", kFontCell + MenuItem(2)},
      {"Font > Resize", kFontCell + MenuItem(3) + kYeah +
                            "type 5\nkey enter\nwait 100\ntype 6\n"
                            "key enter\nwait 300\n"},
      {"Font > Add czech", kFontCell + MenuItem(4)},
      {"an arrow key", "key left\nwait 50\n"},
      {"COLOR > Swap", kColourCell + MenuItem(1) + Wait(300) + Press(GridCell(3, 3)) + Wait(200)},
      {"COLOR > Replace",
       kColourCell + MenuItem(2) + Wait(300) + Press(GridCell(3, 3)) + Wait(200)},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const auto after = FontAfter(test.script);
    ASSERT_NE(after, StartFont());
    EXPECT_EQ(Editor().history.back.size(), 1u);
    EXPECT_EQ(FontAfter(test.script + kUndoKey), StartFont());
    EXPECT_EQ(Editor().undo_copy.bytes, StartFont()) << "the UNDO cell has nothing more to undo";
    EXPECT_EQ(FontAfter(test.script + kUndoKey + kRedoKey), after);
  }
}

TEST(History, KeepsTheNewestStepsUpToItsDepth) {
  std::string script;
  const int steps = static_cast<int>(editor::kHistoryDepth) + 44;
  for (int i = 0; i < steps; ++i) script += "key right\nwait 20\n";
  for (int i = 0; i < steps; ++i) script += "key 26\nwait 20\n";
  fonts::Font expected = editor::InterfaceFont();
  for (int i = 0; i < 44; ++i) editor::RotateGlyph(expected, 'A', editor::Direction::kRight);
  EXPECT_EQ(FontAfter(script), expected.bytes);
  EXPECT_EQ(Editor().history.back.size(), 0u);
  EXPECT_EQ(Editor().history.forth.size(), editor::kHistoryDepth);
  EXPECT_LE(editor::HistoryBytes(), editor::kHistoryBytes);
}

class HistoryOfFiles : public ::testing::Test {
 protected:
  void SetUp() override { scratch_.Enter("glyphora-history"); }
  void TearDown() override { scratch_.Leave(); }
  test_files::ScratchDirectory scratch_;
};

// Resize to a smaller cell cuts pixels away; Ctrl+Z gives every one back,
// and SAVE then writes the file the editor started with.
TEST_F(HistoryOfFiles, ResizeToASmallerCellIsTakenBackWhole) {
  fonts::Font first = editor::InterfaceFont();
  for (std::size_t i = fonts::kGlyphsOffset; i < first.bytes.size(); ++i) {
    first.bytes[i] = static_cast<std::uint8_t>(i * 7);
  }
  test_files::WriteBytes("first.fon", first.bytes);
  const std::string script = kDismissBanner + kFontCell + MenuItem(3) + kYeah +
                             "type 5\nkey enter\nwait 100\ntype 6\nkey enter\nwait 300\n" +
                             "expect-title glyphora \u2014 first.fon*\n" + kUndoKey +
                             "expect-title glyphora \u2014 first.fon \u2014 undone: Resize 5 "
                             "\u00d7 6\n" +
                             Press(screen_places::kSaveCell) + Wait(300) +
                             "type second.fon\nkey enter\nwait 500\n";
  glyphora::StartFiles files;
  files.font = "first.fon";
  EXPECT_EQ(RunScripted(script, [&] { glyphora::RunProgram(files); }), std::nullopt);
  EXPECT_EQ(test_files::ReadBytes("second.fon"), std::optional(first.bytes));
  EXPECT_EQ(headless::WindowTitle(), "glyphora \u2014 second.fon");
}

// LOAD > Font is a step too: Ctrl+Z brings back the font it replaced.
TEST_F(HistoryOfFiles, LoadOfAFontIsOneStep) {
  const fonts::Font small = fonts::MakeFont(5, 7);
  test_files::WriteBytes("small.fon", small.bytes);
  const std::string load =
      kLoadCell + MenuItem(1) + kYeah + "type small.fon\nkey enter\nwait 500\n";
  EXPECT_EQ(FontAfter(load), small.bytes);
  EXPECT_EQ(FontAfter(load + kUndoKey), StartFont());
  EXPECT_EQ(headless::WindowTitle(), "glyphora \u2014 small.fon* \u2014 undone: LOAD small.fon");
  EXPECT_EQ(FontAfter(load + kUndoKey + kRedoKey), small.bytes);
}

// The keys of the main loop.
TEST(MainLoopKeys, ACharacterKeyMakesItsCharacterCurrent) {
  struct Case {
    const char* keys;
    int current;
  };
  const Case cases[] = {
      {"type b\nwait 50\n", 'b'},
      {"type \u0159\nwait 50\n", 169},  // ř through the code page
      {"key pgdn\nwait 50\n", 'B'},
      {"key pgup\nwait 50\nkey pgup\nwait 50\n", '?'},
      {"type !\nwait 50\nkey pgup\nwait 50\nkey pgup\nwait 50\n", 169},
      {"key 169\nwait 50\nkey pgdn\nwait 50\n", ' '},
      {"key f1\nwait 50\nkey 13\nwait 50\n", 'A'},  // keys the loop takes for nothing
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.keys);
    EXPECT_EQ(RunGlyphora(kDismissBanner + test.keys), std::nullopt);
    EXPECT_EQ(Editor().current_character, test.current);
    EXPECT_EQ(Editor().edited_font.bytes, StartFont());
    // The grid and the table frame show it, as a press in the table does.
    const auto glyph = fonts::Glyph(Editor().edited_font, static_cast<std::uint8_t>(test.current));
    for (int r = 0; r < 11; ++r) {
      for (int c = 0; c < 7; ++c) {
        ASSERT_EQ(editor_tests::PixelAt(202 + 5 * c, 110 + 5 * r), glyph[r * 7 + c]);
      }
    }
  }
}

// Keys that a dialog left waiting are no commands: two keys at the banner,
// the first closes it, the second is dropped; the same after a menu.
TEST(MainLoopKeys, AKeyLeftByADialogIsNotTaken) {
  EXPECT_EQ(RunGlyphora("wait 100\nkey 120\nkey 98\nwait 100\n"), std::nullopt);
  EXPECT_EQ(Editor().current_character, 'A');
  EXPECT_EQ(RunGlyphora(kDismissBanner + Press(screen_places::kQuitCell) + Wait(300) +
                        "key 27\nkey 98\nkey 26\nwait 100\n" + Press(100, 190) + Wait(300)),
            std::nullopt);
  EXPECT_EQ(Editor().current_character, 'A');
}

// Ctrl+G draws the guides over the grid and nothing else; Ctrl+G again
// leaves the screen as it was. The font is not touched.
TEST(MainLoopKeys, GuidesAreDrawnAndTakenAwayWithoutTouchingTheFont) {
  EXPECT_EQ(RunGlyphora(kDismissBanner), std::nullopt);
  const std::vector<std::uint8_t> before(pc::TheMachine().video.begin(),
                                         pc::TheMachine().video.end());
  EXPECT_EQ(RunGlyphora(kDismissBanner + "key 7\nwait 50\n"), std::nullopt);
  const std::vector<std::uint8_t> shown(pc::TheMachine().video.begin(),
                                        pc::TheMachine().video.end());
  EXPECT_EQ(Editor().edited_font.bytes, StartFont());
  int changed = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      const std::size_t i = static_cast<std::size_t>(320 * y + x);
      if (shown[i] == before[i]) continue;
      ++changed;
      ASSERT_TRUE(x >= 202 && x <= 237 && y >= 110 && y <= 165) << x << ", " << y;
    }
  }
  EXPECT_GT(changed, 40);
  // The baseline of the built-in font is under row 9, its capitals' shadow:
  // dashes in red and the darkest colour (black, entry 0).
  const auto& palette = editor::DefaultPalette();
  const std::size_t red = 3 * std::size_t{shown[320 * (110 + 5 * 10) + 202]};
  EXPECT_GT(palette[red], 0xC0);
  EXPECT_LT(palette[red + 1], 0x30);
  EXPECT_LT(palette[red + 2], 0x30);
  EXPECT_EQ(shown[320 * (110 + 5 * 10) + 204], 0);
  EXPECT_EQ(RunGlyphora(kDismissBanner + "key 7\nwait 50\nkey 7\nwait 50\n"), std::nullopt);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), pc::TheMachine().video.begin()));
}

TEST(MainLoopKeys, WithTheGuidesTheTitleTellsThePointersCell) {
  const auto cell = GridCell(3, 5);
  EXPECT_EQ(RunGlyphora(kDismissBanner + "key 7\nwait 50\nmove " + std::to_string(cell.x) + " " +
                        std::to_string(cell.y) + "\nwait 50\n"),
            std::nullopt);
  EXPECT_EQ(headless::WindowTitle(),
            "glyphora \u2014 untitled \u2014 cell (3, 5) of 65 U+0041 A, advance 7");
  // Code 127, the cursor, is named as the full block it is drawn as, not DEL.
  EXPECT_EQ(RunGlyphora(kDismissBanner + "type ~\nkey pgdn\nkey 7\nwait 50\nmove " +
                        std::to_string(cell.x) + " " + std::to_string(cell.y) + "\nwait 50\n"),
            std::nullopt);
  EXPECT_EQ(headless::WindowTitle().substr(0, headless::WindowTitle().rfind(',')),
            "glyphora \u2014 untitled \u2014 cell (3, 5) of 127 U+2588 \u2588");
  EXPECT_EQ(RunGlyphora(kDismissBanner + "type \u010d\nkey 7\nwait 50\nmove 100 100\nwait 50\n"),
            std::nullopt);
  EXPECT_EQ(headless::WindowTitle(), "glyphora \u2014 untitled");
}

}  // namespace
}  // namespace editor_tests
