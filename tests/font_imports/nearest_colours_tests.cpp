// The colour matching of true-colour pages: the cells' candidates give the
// answer of the search through the whole palette, ties included.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "font_imports/source_font.h"
#include "pictures/palette.h"

namespace {

using pictures::Palette;

Palette RandomPalette(unsigned seed) {
  std::mt19937 random(seed);
  Palette palette{};
  for (std::uint8_t& value : palette) value = static_cast<std::uint8_t>(random());
  return palette;
}

// Few colours, many times over: equal distances everywhere, and the lowest
// index must win them.
Palette RepeatedPalette() {
  Palette palette{};
  for (std::size_t i = 0; i < 256; ++i) {
    for (std::size_t k = 0; k < 3; ++k)
      palette[3 * i + k] = static_cast<std::uint8_t>((i % 4) * 85);
  }
  return palette;
}

Palette GreyRamp() {
  Palette palette{};
  for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<std::uint8_t>(i / 3);
  return palette;
}

TEST(NearestColours, GiveTheNearestOfTheWholePalette) {
  struct Case {
    std::string what;
    Palette palette;
  };
  const Case cases[] = {{"random", RandomPalette(1)},
                        {"another random", RandomPalette(7)},
                        {"repeated", RepeatedPalette()},
                        {"grey ramp", GreyRamp()},
                        {"all black", Palette{}}};
  std::mt19937 random(42);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    font_imports::NearestColours nearest(test.palette);
    int differences = 0;
    const auto check = [&](int red, int green, int blue) {
      const auto r = static_cast<std::uint8_t>(red), g = static_cast<std::uint8_t>(green),
                 b = static_cast<std::uint8_t>(blue);
      if (nearest.Nearest(r, g, b) != font_imports::NearestPaletteColour(r, g, b, test.palette))
        ++differences;
    };
    // Every seventh level of each component, many cells' edges among them.
    for (int red = 0; red < 256; red += 7) {
      for (int green = 0; green < 256; green += 7) {
        for (int blue = 0; blue < 256; blue += 7) check(red, green, blue);
      }
    }
    for (int i = 0; i < 50'000; ++i) check(random() & 255, random() & 255, random() & 255);
    // Asked again, from what was kept.
    for (int i = 0; i < 1000; ++i) check(i & 255, (i * 7) & 255, (i * 13) & 255);
    EXPECT_EQ(differences, 0);
  }
}

}  // namespace
