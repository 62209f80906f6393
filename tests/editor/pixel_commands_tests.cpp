// Painting, choosing the character, colour and advance width, and the colour
// pick, through whole runs of glyphora.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "editor/resources/resources.h"
#include "editor/state.h"
#include "editor_run.h"
#include "fonts/font.h"

namespace editor_tests {
namespace {

using editor::Editor;

// Colour 255 current: the interface font holds no pixel of it.
const std::string kWithColour255 = kDismissBanner + Press(319, 199) + Wait(20);

std::size_t CellOfA(int column, int row) {
  return PixelOffset(65, column, row, 7, 11);
}

TEST(PaintPixel, ADragPaintsEachSampledCellOnceWithOneUndoCopyPerCell) {
  RunGlyphora(kWithColour255 +
              "move 203 111\nwait 5\ndown\nwait 20\nmove 205 113\nwait 20\nmove 208 111\nwait 20\n"
              "move 213 112\nwait 20\nup\nwait 50\n");
  const auto& state = Editor();
  EXPECT_EQ(Differences(editor::InterfaceFont(), state.edited_font),
            (std::vector<std::size_t>{CellOfA(0, 0), CellOfA(1, 0), CellOfA(2, 0)}));
  for (int column = 0; column < 3; ++column)
    EXPECT_EQ(state.edited_font.bytes[CellOfA(column, 0)], 255);
  // Staying on a cell takes no copy, so the undo copy lacks only the last cell.
  EXPECT_EQ(Differences(state.undo_copy, state.edited_font),
            std::vector<std::size_t>{CellOfA(2, 0)});
  // The zoomed glyph and the table show the paint.
  EXPECT_EQ(PixelAt(212, 114), 255);
  EXPECT_EQ(PixelAt(105 + 1 + 2, 36 + 1), 255);
  EXPECT_EQ(ClickTones().size(), 0u);
}

TEST(PaintPixel, ReleaseAndPressOnTheSameCellPaintsNothing) {
  RunGlyphora(kWithColour255 + Press(203, 111) + Wait(20) + Press(205, 113) + Wait(20));
  // Had the second press painted, its undo copy would equal the font.
  EXPECT_EQ(Differences(Editor().undo_copy, Editor().edited_font),
            std::vector<std::size_t>{CellOfA(0, 0)});
}

TEST(PaintPixel, APressComingBackIntoTheGridPaintsTheLastCellAgain) {
  // Even with the colour it already has: the undo copy is taken all the same,
  // so the first paint can no longer be undone.
  RunGlyphora(kWithColour255 + Press(203, 111) + Wait(20) + "move 240 111\n" + Wait(20) +
              Press(203, 111) + Wait(20));
  EXPECT_EQ(Editor().undo_copy.bytes, Editor().edited_font.bytes);
  EXPECT_EQ(Editor().edited_font.bytes[CellOfA(0, 0)], 255);
}

TEST(SelectCharacter, MovesTheFrameAndShowsTheNewGlyphAndWidth) {
  // B's advance width is set to 3 first, then A is current again.
  RunGlyphora(kDismissBanner + Press(125, 40) + Wait(20) + Press(212, 100) + Wait(20) +
              Press(110, 40) + Wait(20) + Press(125, 40) + Wait(20));
  const auto& state = Editor();
  EXPECT_EQ(state.current_character, 66);
  EXPECT_EQ(PixelAt(105, 40), 64);  // A's frame is gone
  EXPECT_EQ(PixelAt(120, 40), 0);   // B's frame
  EXPECT_EQ(PixelAt(128, 48), 0);
  const auto b = fonts::Glyph(editor::InterfaceFont(), 66);
  for (int r = 0; r < 11; ++r) {
    for (int c = 0; c < 7; ++c) EXPECT_EQ(PixelAt(204 + 5 * c, 112 + 5 * r), b[7 * r + c]);
  }
  EXPECT_EQ(PixelAt(213, 100), 9);  // the third block
  EXPECT_EQ(PixelAt(218, 100), 64);
}

TEST(SelectSwatchColour, MovesTheMarkerAndFillsTheColourBox) {
  RunGlyphora(kDismissBanner + Press(286, 78) + Wait(20));  // colour 34
  EXPECT_EQ(Editor().current_colour, 34);
  for (int y = 71; y <= 74; ++y) {
    EXPECT_EQ(PixelAt(279, y), 64);
    EXPECT_EQ(PixelAt(284, y), 64);
  }
  for (int y = 79; y <= 82; ++y) {
    EXPECT_EQ(PixelAt(284, y), 0);
    EXPECT_EQ(PixelAt(289, y), 0);
  }
  EXPECT_EQ(PixelAt(252, 74), 34);
  EXPECT_EQ(PixelAt(271, 86), 34);
}

TEST(SetAdvanceWidth, ADragChangesTheWidthAtEveryNewValueWithItsOwnUndoCopy) {
  RunGlyphora(kDismissBanner +
              "move 203 100\nwait 5\ndown\nwait 20\nmove 208 100\nwait 20\nmove 216 100\nwait 20\n"
              "up\nwait 20\n");
  const auto& state = Editor();
  EXPECT_EQ(fonts::AdvanceWidth(state.edited_font, 65), 3);
  EXPECT_EQ(fonts::AdvanceWidth(state.undo_copy, 65), 2);
  EXPECT_EQ(PixelAt(213, 100), 9);
  EXPECT_EQ(PixelAt(218, 100), 64);
}

// The first pixel of A that is not the font background, as (column, row).
std::pair<int, int> InkOfA() {
  const auto a = fonts::Glyph(editor::InterfaceFont(), 65);
  for (int i = 0; i < 77; ++i) {
    if (a[i] != a[0]) return {i % 7, i / 7};
  }
  return {0, 0};
}

TEST(PickGlyphColour, APressOnTheGridAfterThePauseTakesThatPixelsColour) {
  const auto [column, row] = InkOfA();
  const std::uint8_t ink = fonts::Glyph(editor::InterfaceFont(), 65)[7 * row + column];
  // The colour box is pressed at 190 ms, the grid at 600 ms.
  RunGlyphora(kDismissBanner + Press(260, 80) + Wait(375) + Press(203 + 5 * column, 111 + 5 * row) +
              Wait(300));
  EXPECT_EQ(Editor().current_colour, ink);
  EXPECT_EQ(PixelAt(260, 80), ink);
  EXPECT_EQ(PixelAt(279, 71), 64);  // colour 0's marker is gone
  EXPECT_EQ(PixelAt(279 + 5 * (ink / 32), 71 + 4 * (ink % 32)), 0);
  const auto clicks = ClickTones();
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_GE(clicks[0].start_ms, 600u);
  EXPECT_EQ(clicks[0].length_ms, 100u);
  EXPECT_EQ(Editor().edited_font.bytes, editor::InterfaceFont().bytes);
}

TEST(PickGlyphColour, ThePressOnTheColourBoxIsNotThePickHoweverLongItIsHeld) {
  const auto [column, row] = InkOfA();
  const std::uint8_t ink = fonts::Glyph(editor::InterfaceFont(), 65)[7 * row + column];
  const std::string held = kDismissBanner + Press(260, 80, 300) + Wait(100);
  RunGlyphora(held);
  EXPECT_EQ(Editor().current_colour, 0);
  EXPECT_TRUE(ClickTones().empty());  // still waiting for the pick
  RunGlyphora(held + Press(203 + 5 * column, 111 + 5 * row) + Wait(300));
  EXPECT_EQ(Editor().current_colour, ink);
  const auto clicks = ClickTones();
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_GE(clicks[0].start_ms, 190u + 300u + 100u);
}

}  // namespace
}  // namespace editor_tests
