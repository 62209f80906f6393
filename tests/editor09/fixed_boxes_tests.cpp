// The fixed boxes at (198, 0): the confirmation and the COLOR and FONT menus,
// their places, their press rows and the undo copies they take.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "editor/font_edits.h"
#include "fonts/czech_letters.h"
#include "glyphora09_run.h"

namespace glyphora09_tests {
namespace {

using FixedBoxes = Glyphora09Test;

// The press point of grid cell (column, row) of the current glyph.
std::string GridPress(int column, int row, int hold_ms = 30) {
  return Press(203 + 5 * column, 111 + 5 * row, hold_ms);
}
// Swatch colours: 9 in the first column, 255 the last swatch.
const std::string kColour9 = Press(282, 107);
const std::string kColour255 = Press(315, 197);

// Paints cell (1, 1) of A in colour 255 and makes colour 9 current; the undo
// copy then holds A before the paint.
const std::string kPaint255Then9 =
    Wait(10) + kColour255 + Wait(20) + GridPress(1, 1) + Wait(20) + kColour9 + Wait(20);

std::size_t CellOffset(int column, int row) {
  return fonts::GlyphOffset('A', 7, 11) + static_cast<std::size_t>(row) * 7 + column;
}

void ExpectBoxArea(int height, std::uint8_t colour_at_edges) {
  for (int y = 0; y < height; ++y) {
    ASSERT_EQ(PixelAt(198, y), colour_at_edges) << y;
  }
  for (int x = 198; x <= 247; ++x) {
    ASSERT_EQ(PixelAt(x, 0), colour_at_edges) << x;
    ASSERT_EQ(PixelAt(x, height - 1), colour_at_edges) << x;
  }
}

void ExpectAreaCleared(int height) {
  for (int y = 0; y < height; ++y) {
    for (int x = 198; x <= 247; ++x) ASSERT_EQ(PixelAt(x, y), 64) << x << "," << y;
  }
}

TEST_F(FixedBoxes, EachBoxIsFilledAt198And0WithItsLinesTwelveRowsApart) {
  struct Case {
    const char* what;
    std::string cell;
    int height;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"confirmation", kQuitCell, 37, {"Really?", "YEAH!!!", "NNNO..."}},
      {"COLOR", kColourCell, 37, {"Color..", "REPLACE", "SWAP   "}},
      {"FONT", kFontCell, 61, {"Font...", "SHIFT  ", "CLEAR  ", "RESIZE ", "CZECH  "}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    EXPECT_EQ(Run(Wait(10) + test.cell + Wait(150)), std::nullopt);  // waits for a press
    ExpectBoxArea(test.height, 20);
    EXPECT_EQ(PixelAt(198, test.height), 64);
    EXPECT_EQ(PixelAt(197, 0), 64);
    for (std::size_t k = 0; k < test.lines.size(); ++k) {
      EXPECT_TRUE(ShowsText(199, 1 + 12 * static_cast<int>(k), test.lines[k])) << k;
    }
  }
}

TEST_F(FixedBoxes, EachBoxLeavesItsAreaInTheBackgroundWhenItCloses) {
  const std::string outside = BoxPress(100, 190);
  EXPECT_EQ(Run(Wait(10) + kQuitCell + kNnno + Wait(200)), std::nullopt);
  ExpectAreaCleared(37);
  EXPECT_EQ(Run(Wait(10) + kColourCell + outside + Wait(200)), std::nullopt);
  ExpectAreaCleared(37);
  EXPECT_EQ(Run(Wait(10) + kFontCell + outside + Wait(200)), std::nullopt);
  ExpectAreaCleared(61);
}

// QUIT ends the program only for a press on "YEAH!!!".
TEST_F(FixedBoxes, ConfirmationIsYesOnlyInsideItsYesRectangle) {
  struct Case {
    int x, y;
    bool yes;
  };
  const Case cases[] = {
      {198, 12, true},  {246, 23, true},  {220, 17, true},  {247, 17, false}, {197, 17, false},
      {220, 11, false}, {220, 24, false}, {220, 30, false}, {230, 5, false},  {100, 150, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::to_string(test.x) + ", " + std::to_string(test.y));
    const auto ended = Run(Wait(10) + kQuitCell + BoxPress(test.x, test.y) + Wait(200));
    EXPECT_EQ(ended, test.yes ? std::optional<int>(0) : std::nullopt);
    EXPECT_EQ(pc::TheMachine().mode, test.yes ? pc::kModeText : pc::kModeGraphics);
  }
}

TEST_F(FixedBoxes, LoadAnsweredNoChangesNothingAndOpensNoPrompt) {
  EXPECT_EQ(Run(kPaint255Then9 + kLoadCell + kNnno + Wait(200)), std::nullopt);
  EXPECT_EQ(Edited().bytes[CellOffset(1, 1)], 255);
  EXPECT_EQ(PixelAt(160, 55), 64);  // no prompt box
}

// FONT takes the undo copy before its item, so UNDO after CLEAR or CZECH
// brings the glyphs back; a press on the title or outside takes none.
TEST_F(FixedBoxes, FontMenuTakesTheUndoCopyBeforeItsItems) {
  EXPECT_EQ(Run(kPaint255Then9), std::nullopt);
  const fonts::Font painted = Edited();
  const fonts::Font before_paint = Undo();
  ASSERT_NE(painted.bytes, before_paint.bytes);

  EXPECT_EQ(Run(kPaint255Then9 + kFontCell + BoxPress(220, 30) + Wait(200)), std::nullopt);
  EXPECT_EQ(Undo().bytes, painted.bytes);
  for (std::size_t i = fonts::kGlyphsOffset; i < Edited().bytes.size(); ++i) {
    ASSERT_EQ(Edited().bytes[i], 9) << i;
  }
  EXPECT_TRUE(std::equal(Edited().bytes.begin(), Edited().bytes.begin() + fonts::kGlyphsOffset,
                         painted.bytes.begin()));

  EXPECT_EQ(Run(kPaint255Then9 + kFontCell + BoxPress(220, 50) + Wait(200)), std::nullopt);
  EXPECT_EQ(Undo().bytes, painted.bytes);
  fonts::Font czech = painted;
  fonts::CopyCzechBaseLetters(czech);
  EXPECT_EQ(Edited().bytes, czech.bytes);

  EXPECT_EQ(Run(kPaint255Then9 + kFontCell + BoxPress(220, 50) + Wait(200) + kUndoCell + Wait(20)),
            std::nullopt);
  EXPECT_EQ(Edited().bytes, painted.bytes);

  for (const auto& [x, y] : {std::array{220, 5}, std::array{220, 60}, std::array{100, 150}}) {
    SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
    EXPECT_EQ(Run(kPaint255Then9 + kFontCell + BoxPress(x, y) + Wait(200)), std::nullopt);
    EXPECT_EQ(Edited().bytes, painted.bytes);
    EXPECT_EQ(Undo().bytes, before_paint.bytes);
  }
}

TEST_F(FixedBoxes, ResizeAnsweredNoLeavesTheFontButTheUndoCopyEqualToIt) {
  EXPECT_EQ(Run(kPaint255Then9 + kFontCell + BoxPress(220, 41) + kNnno + Wait(200)), std::nullopt);
  EXPECT_EQ(fonts::FontWidth(Edited()), 7);
  EXPECT_EQ(Edited().bytes[CellOffset(1, 1)], 255);
  EXPECT_EQ(Undo().bytes, Edited().bytes);
}

// The size prompts are glyphora09's: a three-pixel border of 20.
TEST_F(FixedBoxes, ResizeAsksInTheEarlierPromptAndTakesTheNewSize) {
  const std::string resize = Wait(10) + kFontCell + BoxPress(220, 41) + kYeah;
  EXPECT_EQ(Run(resize + Wait(150)), std::nullopt);  // "New width:" waits for a key
  // (10 + 2 + 1) * 7 + 8 = 99 wide at (110, 50), 19 high.
  EXPECT_EQ(PixelAt(110, 50), 20);
  EXPECT_EQ(PixelAt(112, 52), 20);
  EXPECT_EQ(PixelAt(208, 68), 20);
  EXPECT_EQ(PixelAt(113, 53), 64);
  EXPECT_EQ(PixelAt(109, 50), 64);
  EXPECT_TRUE(ShowsText(115, 55, "New width:"));

  EXPECT_EQ(Run(resize + TypeLine("9") + TypeLine("13") + Wait(200)), std::nullopt);
  EXPECT_EQ(fonts::FontWidth(Edited()), 9);
  EXPECT_EQ(fonts::FontHeight(Edited()), 13);
  EXPECT_EQ(Undo().bytes, Edited().bytes);
  EXPECT_EQ(fonts::CurrentWidth(), 9);
  EXPECT_EQ(PixelAt(160, 55), 64);  // the prompt put the screen back
}

TEST_F(FixedBoxes, ShiftRotatesEveryGlyphOnAPressOnTheArrowPad) {
  EXPECT_EQ(Run(Wait(10) + kFontCell + BoxPress(220, 17) + Wait(200) + Press(205, 79) + Wait(100) +
                Press(100, 190) + Wait(50)),
            std::nullopt);
  fonts::Font rotated = editor::InterfaceFont();
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    editor::RotateGlyph(rotated, code, editor::Direction::kLeft);
  }
  EXPECT_EQ(Edited().bytes, rotated.bytes);
  EXPECT_EQ(Undo().bytes, editor::InterfaceFont().bytes);
}

// The press that chose SHIFT, still held after its click sound, is let go of:
// the mode waits for the next press, which rotates on the pad.
TEST_F(FixedBoxes, ShiftChosenWithAHeldPressWaitsForTheNextPress) {
  const std::string held = Wait(10) + kFontCell + Wait(150) + Press(220, 17, 400) + Wait(200);
  EXPECT_EQ(Run(held), std::nullopt);
  EXPECT_EQ(Edited().bytes, editor::InterfaceFont().bytes);
  EXPECT_EQ(headless::Tones().size(), 2u);  // the menu's and SHIFT's own: still in the mode
  EXPECT_EQ(Run(held + Press(213, 75) + Wait(200)), std::nullopt);
  EXPECT_EQ(Edited().bytes, editor_tests::EveryGlyphRotatedUp(editor::InterfaceFont(), 1).bytes);
}

// REPLACE paints the picked colour over with the current one and leaves the
// picked colour current, so painting brings it back.
TEST_F(FixedBoxes, ReplaceLeavesThePickedColourCurrent) {
  const std::string replace =
      kPaint255Then9 + kColourCell + BoxPress(220, 17) + Wait(400) + GridPress(1, 1) + Wait(200);
  EXPECT_EQ(Run(replace), std::nullopt);
  EXPECT_EQ(Edited().bytes[CellOffset(1, 1)], 9);
  EXPECT_EQ(std::ranges::count(Edited().bytes, 255), 0);
  EXPECT_EQ(editor::Editor().current_colour, 255);
  EXPECT_EQ(PixelAt(260, 80), 255);  // the colour box
  EXPECT_EQ(Undo().bytes[CellOffset(1, 1)], 255);

  EXPECT_EQ(Run(replace + GridPress(2, 2) + Wait(20)), std::nullopt);
  EXPECT_EQ(Edited().bytes[CellOffset(2, 2)], 255);
}

TEST_F(FixedBoxes, SwapExchangesTheColoursAndLeavesThePickedOneCurrent) {
  EXPECT_EQ(Run(kPaint255Then9), std::nullopt);
  fonts::Font swapped = Edited();
  editor::SwapGlyphColours(swapped, 9, 255);
  const fonts::Font painted = Edited();
  EXPECT_EQ(Run(kPaint255Then9 + kColourCell + BoxPress(220, 30) + Wait(400) + GridPress(1, 1) +
                Wait(200)),
            std::nullopt);
  EXPECT_EQ(Edited().bytes, swapped.bytes);
  EXPECT_EQ(Undo().bytes, painted.bytes);
  EXPECT_EQ(editor::Editor().current_colour, 255);
}

// Row 12 lies in the items' rectangle but is no item: an undo copy, nothing
// else. A press outside takes none; both redraw the glyphs.
TEST_F(FixedBoxes, ColourMenuRow12TakesAnUndoCopyAndRunsNothing) {
  EXPECT_EQ(Run(kPaint255Then9), std::nullopt);
  const fonts::Font painted = Edited();
  const fonts::Font before_paint = Undo();
  EXPECT_EQ(Run(kPaint255Then9 + kColourCell + BoxPress(220, 12) + Wait(200)), std::nullopt);
  EXPECT_EQ(Edited().bytes, painted.bytes);
  EXPECT_EQ(Undo().bytes, painted.bytes);
  EXPECT_EQ(editor::Editor().current_colour, 9);
  for (const auto& tone : headless::Tones()) EXPECT_NE(tone.frequency_hz, 400u);

  EXPECT_EQ(Run(kPaint255Then9 + kColourCell + BoxPress(220, 36) + Wait(200)), std::nullopt);
  EXPECT_EQ(Undo().bytes, before_paint.bytes);
}

}  // namespace
}  // namespace glyphora09_tests
