#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "editor/resources/font_art.h"
#include "editor/resources/resources.h"
#include "fonts/font.h"
#include "fonts/text.h"

namespace {

constexpr int kWidth = 7;
constexpr int kHeight = 11;
constexpr std::uint8_t kBackground = 64;
constexpr std::uint8_t kShadow = 20;

// The ink colour expected on each glyph row: accents above capitals take the
// top of the ramp, a capital runs 144..158 over rows 1..8, descenders stay at
// 158.
constexpr std::uint8_t kRowColour[kHeight] = {144, 144, 146, 148, 150, 152,
                                              154, 156, 158, 158, 158};

std::span<const std::uint8_t> GlyphOf(int code) {
  return fonts::Glyph(editor::InterfaceFont(), code);
}

std::uint8_t PixelOf(int code, int x, int y) {
  return GlyphOf(code)[y * kWidth + x];
}

bool IsInk(int code, int x, int y) {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return false;
  const std::uint8_t pixel = PixelOf(code, x, y);
  return pixel != kBackground && pixel != kShadow;
}

struct InkRows {
  int top = kHeight;
  int bottom = -1;
};

InkRows InkRowsOf(int code) {
  InkRows rows;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (!IsInk(code, x, y)) continue;
      rows.top = std::min(rows.top, y);
      rows.bottom = std::max(rows.bottom, y);
    }
  }
  return rows;
}

TEST(InterfaceFont, IsASevenByElevenFontWithEveryAdvanceWidthSeven) {
  const fonts::Font& font = editor::InterfaceFont();
  EXPECT_EQ(font.bytes.size(), 10766u);
  EXPECT_EQ(fonts::FontWidth(font), kWidth);
  EXPECT_EQ(fonts::FontHeight(font), kHeight);
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    EXPECT_EQ(fonts::AdvanceWidth(font, code), 7) << "code " << code;
  }
}

TEST(InterfaceFont, ArtHasOneWellFormedBlockForEveryCode) {
  const editor::FontArt art = editor::ReadFontArt(editor::InterfaceFontArt());
  for (const std::string& error : art.errors) ADD_FAILURE() << error;
}

TEST(InterfaceFont, SpaceIsAllBackgroundAndEveryOtherGlyphHasInk) {
  EXPECT_EQ(fonts::BackgroundColour(editor::InterfaceFont()), kBackground);
  for (const std::uint8_t pixel : GlyphOf(32)) EXPECT_EQ(pixel, kBackground);
  for (int code = fonts::kFirstCode + 1; code <= fonts::kLastCode; ++code) {
    EXPECT_LE(InkRowsOf(code).top, InkRowsOf(code).bottom) << "code " << code << " is blank";
  }
}

TEST(InterfaceFont, InkIsShadedByRowAndNeverTouchesTheLastColumn) {
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (!IsInk(code, x, y)) continue;
        EXPECT_EQ(PixelOf(code, x, y), kRowColour[y]) << "code " << code << " at " << x << "," << y;
        EXPECT_LT(x, kWidth - 1) << "code " << code << " leaves no room for its shadow";
      }
    }
  }
}

TEST(InterfaceFont, ShadowFallsRightOfAndBelowEveryStrokeAndNowhereElse) {
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const bool lit_from_left_or_above = IsInk(code, x - 1, y) || IsInk(code, x, y - 1);
        const std::uint8_t pixel = PixelOf(code, x, y);
        if (pixel == kShadow) {
          EXPECT_TRUE(lit_from_left_or_above)
              << "stray shadow in code " << code << " at " << x << "," << y;
        } else if (lit_from_left_or_above) {
          EXPECT_TRUE(IsInk(code, x, y))
              << "missing shadow in code " << code << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST(InterfaceFont, NoTwoGlyphsShareABitmap) {
  for (int a = fonts::kFirstCode; a <= fonts::kLastCode; ++a) {
    for (int b = a + 1; b <= fonts::kLastCode; ++b) {
      EXPECT_FALSE(std::ranges::equal(GlyphOf(a), GlyphOf(b))) << "codes " << a << " and " << b;
    }
  }
}

TEST(InterfaceFont, LettersStandOnTheirRows) {
  struct Case {
    const char* letters;
    int top;     // the first row with ink, or -1 for "row 2 or above"
    int bottom;  // the last row with ink
  };
  const Case kCases[] = {
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789Ľ", 1, 8},  // capitals and digits
      {"acemnorsuvwxz", 4, 8},                          // the x-height
      {"bdhklďľ", 1, 8},                                // ascenders
      {"gpqy", 4, 10},                                  // descenders
      {"ČĎŤĚĹÍÄÁÉŽÓÚÖÜŠÝŘŇŮÔ", 0, 8},                   // accented capitals
      {"üéäčěžôöůáíóúňšř", -1, 8},                      // accented lower case
      {"ý", -1, 10},
  };
  for (const Case& c : kCases) {
    const fonts::Text letters = fonts::MakeText(c.letters);
    for (int i = 0; i < letters.length; ++i) {
      const int code = letters.codes[i];
      const InkRows rows = InkRowsOf(code);
      if (c.top < 0) {
        EXPECT_LE(rows.top, 2) << "code " << code << " has no accent above its x-height";
      } else {
        EXPECT_EQ(rows.top, c.top) << "code " << code;
      }
      EXPECT_EQ(rows.bottom, c.bottom) << "code " << code;
    }
  }
}

TEST(InterfaceFont, CursorIsASolidBlock) {
  const InkRows rows = InkRowsOf(fonts::kCursorCode);
  EXPECT_GE(rows.bottom - rows.top + 1, 8);
  int columns = 0;
  for (int x = 0; x < kWidth; ++x) columns += IsInk(fonts::kCursorCode, x, rows.top) ? 1 : 0;
  EXPECT_GE(columns, 5);
  for (int y = rows.top; y <= rows.bottom; ++y) {
    for (int x = 0; x < columns; ++x) EXPECT_TRUE(IsInk(fonts::kCursorCode, x, y)) << x << "," << y;
  }
}

}  // namespace
