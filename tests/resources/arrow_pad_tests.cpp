#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "editor/resources/resources.h"

namespace {

TEST(ArrowPad, PictureHoldsTheFourArrowsRowByRow) {
  constexpr std::string_view kRows[] = {
      "......aa....aa....aa......", ".....aba...abba...aba.....", "....abba..abbbba..abba....",
      "...abbba.abbccbba.abbba...", "..abbcbaabbccccbbaabcbba..", ".abbccbabbbbbbbbbbabccbba.",
      "abbcdcba..........abcdcbba", ".abbccbabbbbbbbbbbabccbba.", "..abbcbaabbccccbbaabcbba..",
      "...abbba.abbccbba.abbba...", "....abba..abbbba..abba....", ".....aba...abba...aba.....",
      "......aa....aa....aa......",
  };
  auto colour_of = [](char pixel) -> std::uint8_t {
    switch (pixel) {
      case '.':
        return 128;
      case 'a':
        return 147;
      case 'b':
        return 150;
      case 'c':
        return 152;
      case 'd':
        return 153;
    }
    return 0;
  };
  const auto picture = editor::ArrowPadPicture();
  ASSERT_EQ(picture.size(), 26u * 13u);
  EXPECT_EQ(editor::kArrowPadWidth, 26);
  EXPECT_EQ(editor::kArrowPadHeight, 13);
  for (int y = 0; y < 13; ++y) {
    for (int x = 0; x < 26; ++x) {
      EXPECT_EQ(picture[y * 26 + x], colour_of(kRows[y][x])) << "at " << x << "," << y;
    }
  }
}

}  // namespace
