/*
 * Checks the drawing functions of the editor's panels one at a time by reading back the pixels
 * they leave. The fixture sets up a new editor state, a synthetic font and a screen filled with
 * one colour; a test then calls a single draw function and compares positions and colours.
 * Comparing the complete set of pixels of a colour also catches strays elsewhere on the screen.
 * The draw functions take their input from the shared editor state, so the font, current character
 * or current colour has to be set before the call.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "editor/panels.h"
#include "editor/state.h"
#include "editor_run.h"
#include "fonts/font.h"
#include "platform/headless/headless.h"
#include "screen/framebuffer.h"

namespace {

using editor::Editor;
using editor_tests::PixelAt;
using Pixel = std::pair<int, int>;

// Differs from every glyph's fill, which is its code and ends at 169, and from the 0, 9 and 64
// that the tests expect panels to draw.
constexpr std::uint8_t kUntouched = 200;  // the screen before a panel is drawn

// A font whose every glyph is filled with its own code, made current as the
// edited font on a screen of kUntouched.
class Panels : public ::testing::Test {
 protected:
  void SetUp() override { headless::Reset(); }

  // Replaces the whole editor state, so a test must set the current character or colour after this
  // call, and a loop that calls it starts each case on a blank screen.
  static void UseFont(int width, int height) {
    Editor() = editor::EditorState{};
    Editor().edited_font = fonts::MakeFont(width, height);
    for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
      for (auto& byte : fonts::Glyph(Editor().edited_font, code)) {
        byte = static_cast<std::uint8_t>(code);
      }
      fonts::SetAdvanceWidth(Editor().edited_font, code, static_cast<std::uint8_t>(width));
    }
    fonts::SelectFont(Editor().edited_font);
    screen::ClearScreen(kUntouched);
  }

  // Scans all 320 x 200 pixels, so an equality check on the result fails for missing and for extra
  // pixels alike.
  static std::set<Pixel> PixelsOf(std::uint8_t colour) {
    std::set<Pixel> pixels;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 320; ++x) {
        if (PixelAt(x, y) == colour) pixels.insert({x, y});
      }
    }
    return pixels;
  }

  // Outline only, with both corners inclusive; the set absorbs the corner pixels that two sides
  // share.
  static std::set<Pixel> Rectangle(int x1, int y1, int x2, int y2) {
    std::set<Pixel> pixels;
    for (int x = x1; x <= x2; ++x) pixels.insert({x, y1}), pixels.insert({x, y2});
    for (int y = y1; y <= y2; ++y) pixels.insert({x1, y}), pixels.insert({x2, y});
    return pixels;
  }
};

TEST_F(Panels, FrameCharacterEnclosesTheCellsGlyph) {
  // Cells are 15 x 18 whatever the font size, 13 to a row: code 169 is 137 places after 32, so
  // column 7, row 10, corner (105, 180). Only the frame's size follows the font.
  struct Case {
    std::uint8_t code;
    int width, height;
    int left, top;  // the cell's corner
  } cases[] = {
      {32, 7, 11, 0, 0},   {169, 7, 11, 105, 180},  {65, 7, 11, 105, 36},
      {44, 7, 11, 180, 0}, {169, 14, 17, 105, 180}, {32, 1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    UseFont(c.width, c.height);
    editor::FrameCharacter(c.code, 0);
    EXPECT_EQ(PixelsOf(0), Rectangle(c.left, c.top, c.left + c.width + 1, c.top + c.height + 1))
        << "code " << int(c.code) << " at " << c.width << " x " << c.height;
  }
}

TEST_F(Panels, CharacterTablePutsEachGlyphOnePixelInsideItsCell) {
  UseFont(14, 17);
  editor::DrawCharacterTable();
  struct Case {
    std::uint8_t code;
    int left, top;
  } cases[] = {{32, 0, 0}, {44, 180, 0}, {45, 0, 18}, {162, 0, 180}, {169, 105, 180}};
  for (const Case& c : cases) {
    EXPECT_EQ(PixelAt(c.left + 1, c.top + 1), c.code) << int(c.code);
    EXPECT_EQ(PixelAt(c.left + 14, c.top + 17), c.code) << int(c.code);
    EXPECT_EQ(PixelAt(c.left, c.top), kUntouched) << int(c.code);
  }
  // The five cells after code 169 stay empty.
  EXPECT_EQ(PixelAt(121, 181), kUntouched);
  EXPECT_EQ(PixelAt(194, 197), kUntouched);
}

TEST_F(Panels, GridOfOnePixelFontHasItsFrameTicksAndOneBlock) {
  UseFont(1, 1);
  Editor().current_character = 65;
  editor::DrawZoomedGlyph(65);
  // The single 5 x 5 block covers 202..206 by 110..114, and the frame runs one pixel outside it.
  // Ticks stand just beyond the frame at each block boundary, here 202 and 207 across, 110 and 115
  // down.
  std::set<Pixel> frame = Rectangle(201, 109, 207, 115);
  for (Pixel tick : {Pixel{202, 108}, Pixel{207, 108}, Pixel{202, 116}, Pixel{207, 116},
                     Pixel{200, 110}, Pixel{200, 115}, Pixel{208, 110}, Pixel{208, 115}}) {
    frame.insert(tick);
  }
  EXPECT_EQ(PixelsOf(0), frame);
  std::set<Pixel> block;
  for (int x = 202; x <= 206; ++x) {
    for (int y = 110; y <= 114; ++y) block.insert({x, y});
  }
  EXPECT_EQ(PixelsOf(65), block);
}

TEST_F(Panels, LargestGridReachesColumn273AndRow196) {
  UseFont(14, 17);
  editor::DrawGrid();
  const std::set<Pixel> black = PixelsOf(0);
  int min_x = 320, max_x = 0, min_y = 200, max_y = 0;
  for (auto [x, y] : black) {
    min_x = std::min(min_x, x), max_x = std::max(max_x, x);
    min_y = std::min(min_y, y), max_y = std::max(max_y, y);
  }
  // The extremes are ticks: the right frame line is at 202 + 5 * 14 = 272 and the bottom one at
  // 110 + 5 * 17 = 195, each with ticks one pixel further out.
  EXPECT_EQ(min_x, 200);
  EXPECT_EQ(max_x, 273);
  EXPECT_EQ(min_y, 108);
  EXPECT_EQ(max_y, 196);
  EXPECT_EQ(PixelAt(272, 108), 0);  // the last tick above the frame
  EXPECT_EQ(PixelAt(271, 108), kUntouched);
  EXPECT_EQ(PixelAt(212, 120), kUntouched);  // no lines between the cells
}

TEST_F(Panels, ZoomedGlyphMakesEachFontPixelA5x5Block) {
  UseFont(3, 2);
  auto glyph = fonts::Glyph(Editor().edited_font, 40);
  // Gives each of the six pixels its own colour, row by row, so a swapped row and column would
  // show.
  for (int i = 0; i < 6; ++i) glyph[i] = static_cast<std::uint8_t>(100 + i);
  editor::DrawZoomedGlyph(40);
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 3; ++column) {
      const std::uint8_t colour = static_cast<std::uint8_t>(100 + 3 * row + column);
      for (int dy = 0; dy < 5; ++dy) {
        for (int dx = 0; dx < 5; ++dx) {
          ASSERT_EQ(PixelAt(202 + 5 * column + dx, 110 + 5 * row + dy), colour)
              << column << "," << row;
        }
      }
    }
  }
  EXPECT_EQ(PixelAt(217, 110), 0);  // the right frame line right after the last block
}

TEST_F(Panels, WidthBarShowsOneBlockPerUnitUpToFifteen) {
  for (int advance : {0, 1, 7, 15, 16, 200}) {
    UseFont(7, 11);
    Editor().current_character = 70;
    fonts::SetAdvanceWidth(Editor().edited_font, 70, static_cast<std::uint8_t>(advance));
    editor::DrawWidthBar();
    // Block k covers 203 + 5k to 206 + 5k, so the fifteenth ends at 276, the bar's last column.
    const int blocks = std::min(advance, 15);
    for (int y = 93; y <= 106; ++y) {
      for (int x = 198; x <= 290; ++x) {
        std::uint8_t expected = kUntouched;
        if (x >= 202 && x <= 276 && y >= 95 && y <= 104) {
          // The x >= 203 test is needed: at 202 the remainder is -1 and the quotient truncates to
          // 0, which would count as part of the first block.
          const bool in_block = x >= 203 && (x - 203) % 5 < 4 && (x - 203) / 5 < blocks;
          expected = in_block ? 9 : 64;
        }
        ASSERT_EQ(PixelAt(x, y), expected) << "advance " << advance << " at " << x << "," << y;
      }
    }
  }
}

TEST_F(Panels, SwatchesAndTheirMarkers) {
  UseFont(7, 11);
  editor::DrawSwatches();
  for (int x = 285; x <= 288; ++x) {
    for (int y = 75; y <= 78; ++y) EXPECT_EQ(PixelAt(x, y), 33);
  }
  EXPECT_EQ(PixelAt(280, 71), 0);
  EXPECT_EQ(PixelAt(318, 198), 255);
  EXPECT_EQ(PixelAt(284, 100), kUntouched);  // the gap between two columns
  EXPECT_EQ(PixelAt(280, 70), kUntouched);

  // Colours run down columns of 32: 33 is column 1, row 1, so its bars are at 279 + 5 = 284 and
  // 289, from row 71 + 4 = 75. Neighbouring columns share the bar column between them.
  struct Case {
    std::uint8_t colour;
    int left, right, top;
  } cases[] = {{0, 279, 284, 71}, {255, 314, 319, 195}, {33, 284, 289, 75}};
  for (const Case& c : cases) {
    UseFont(7, 11);
    editor::MarkColour(c.colour, 1);
    std::set<Pixel> bars;
    for (int y = c.top; y < c.top + 4; ++y) bars.insert({c.left, y}), bars.insert({c.right, y});
    EXPECT_EQ(PixelsOf(1), bars) << int(c.colour);
  }
}

TEST_F(Panels, ColourBoxIsFramedAndFilledWithTheCurrentColour) {
  UseFont(7, 11);
  Editor().current_colour = 123;
  editor::DrawColourBox();
  EXPECT_EQ(PixelsOf(0), Rectangle(251, 73, 272, 87));
  std::set<Pixel> inside;
  for (int x = 252; x <= 271; ++x) {
    for (int y = 74; y <= 86; ++y) inside.insert({x, y});
  }
  EXPECT_EQ(PixelsOf(123), inside);
}

}  // namespace
