// The title in a fullscreen border: where its line goes for windows of
// several shapes, at which scale, and that drawing it touches only its line.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/window/border_title.h"

namespace {

using fonts::Font;
using frames::Letterbox;
using frames::PixelRect;

constexpr std::uint8_t kInk = 9;
constexpr std::uint8_t kBackground = 64;

// A 7 x 11 font in the file's layout: every advance 7; each glyph has its
// left column in ink, the rest in the background colour (the space all
// background).
std::vector<std::uint8_t> FontBytes() {
  std::vector<std::uint8_t> bytes = {7, 11};
  bytes.insert(bytes.end(), 138, 7);
  for (int code = 32; code < 170; ++code) {
    for (int y = 0; y < 11; ++y) {
      for (int x = 0; x < 7; ++x) bytes.push_back(x == 0 && code != 32 ? kInk : kBackground);
    }
  }
  return bytes;
}

Font TitleFont() {
  const auto font = window::BorderFontFromBytes(FontBytes());
  EXPECT_TRUE(font);
  return font.value_or(Font{});
}

std::vector<std::uint8_t> Codes(const std::string& text) {
  return {text.begin(), text.end()};
}

TEST(BorderFont, TakesOnlyAWholeFont) {
  std::vector<std::uint8_t> bytes = FontBytes();
  EXPECT_TRUE(window::BorderFontFromBytes(bytes));
  EXPECT_FALSE(
      window::BorderFontFromBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 1)));
  bytes[0] = 15;
  EXPECT_FALSE(window::BorderFontFromBytes(bytes));
  EXPECT_FALSE(window::BorderFontFromBytes(std::vector<std::uint8_t>{}));
}

TEST(BorderLine, GoesBelowElseAboveTheLetterboxAtItsScale) {
  struct Case {
    const char* what;
    int window_width, window_height;
    frames::Letterbox box;
    std::string text;
    std::optional<frames::PixelRect> rect;
    int scale;
  };
  const Case cases[] = {
      // 1280 x 1024: scale 4, 112 rows below the picture, a line of 44.
      {"below",
       1280,
       1024,
       {0, 112, 1280, 800},
       "abc",
       frames::PixelRect{598, 912 + 34, 84, 44},
       4},
      // Only 40 rows below at scale 4 but 50 above: above.
      {"above", 1280, 890, {0, 50, 1280, 800}, "ab", frames::PixelRect{612, 3, 56, 44}, 4},
      {"no room", 1280, 840, {0, 20, 1280, 800}, "ab", std::nullopt, 0},
      {"a window the picture fills", 960, 600, {0, 0, 960, 600}, "ab", std::nullopt, 0},
      // 50 characters at scale 4 are 1400 wide: scale 3 fits them.
      {"a long line",
       1280,
       1024,
       {0, 112, 1280, 800},
       std::string(50, 'x'),
       frames::PixelRect{115, 912 + 39, 1050, 33},
       3},
      {"nothing to write", 1280, 1024, {0, 112, 1280, 800}, "", std::nullopt, 0},
  };
  const Font font = TitleFont();
  for (const Case& c : cases) {
    const auto line =
        window::PlaceBorderLine(font, Codes(c.text), c.box, c.window_width, c.window_height);
    ASSERT_EQ(line.has_value(), c.rect.has_value()) << c.what;
    if (!line) continue;
    EXPECT_EQ(line->scale, c.scale) << c.what;
    EXPECT_EQ(line->rect.left, c.rect->left) << c.what;
    EXPECT_EQ(line->rect.top, c.rect->top) << c.what;
    EXPECT_EQ(line->rect.width, c.rect->width) << c.what;
    EXPECT_EQ(line->rect.height, c.rect->height) << c.what;
    // Never over the picture.
    const bool below = line->rect.top >= c.box.top + c.box.height;
    const bool above = line->rect.top + line->rect.height <= c.box.top;
    EXPECT_TRUE(below || above) << c.what;
  }
}

TEST(BorderLine, DrawsInkInItsLineAndNothingElsewhere) {
  constexpr int kWidth = 64, kHeight = 40;
  constexpr std::uint32_t kUntouched = 0xDEADBEEF, kBorder = 0x000000, kInkPixel = 0x00FF00;
  std::vector<std::uint32_t> pixels(kWidth * kHeight, kUntouched);
  const frames::PixelTarget target{pixels, kWidth, kHeight, kWidth};
  frames::ColourTable colours{};
  colours[kInk] = kInkPixel;
  colours[kBackground] = 0x123456;  // never drawn: the background stays border
  const Font font = TitleFont();
  const window::BorderLine line{{10, 5, 28, 22}, 2};  // "ab" at scale 2
  window::DrawBorderLine(font, Codes("ab"), line, colours, kBorder, target);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const std::uint32_t pixel = pixels[y * kWidth + x];
      const bool inside = x >= 10 && x < 38 && y >= 5 && y < 27;
      if (!inside) {
        ASSERT_EQ(pixel, kUntouched) << x << ", " << y;
        continue;
      }
      // Each glyph's left column, two window pixels wide.
      const bool ink = (x - 10) % 14 < 2;
      ASSERT_EQ(pixel, ink ? kInkPixel : kBorder) << x << ", " << y;
    }
  }
}

}  // namespace
