// The arrow pad picture: left, up, down and right arrows in the sky-blue and
// blue ramps, kept as the character rows it is drawn from.
#include <array>
#include <cstdint>
#include <string_view>

#include "editor/resources/resources.h"

namespace editor {
namespace {

constexpr std::array<std::string_view, kArrowPadHeight> kArrowPadRows = {
    "......aa....aa....aa......",  //
    ".....aba...abba...aba.....",  //
    "....abba..abbbba..abba....",  //
    "...abbba.abbccbba.abbba...",  //
    "..abbcbaabbccccbbaabcbba..",  //
    ".abbccbabbbbbbbbbbabccbba.",  //
    "abbcdcba..........abcdcbba",  //
    ".abbccbabbbbbbbbbbabccbba.",  //
    "..abbcbaabbccccbbaabcbba..",  //
    "...abbba.abbccbba.abbba...",  //
    "....abba..abbbba..abba....",  //
    ".....aba...abba...aba.....",  //
    "......aa....aa....aa......",  //
};

// '.' the space between the arrows, 'a' outline, 'b' fill, 'c' and 'd' the
// inner highlight.
constexpr std::uint8_t ColourOf(char pixel) {
  switch (pixel) {
    case 'a':
      return 147;
    case 'b':
      return 150;
    case 'c':
      return 152;
    case 'd':
      return 153;
    default:
      return 128;
  }
}

constexpr bool RowsAreWellFormed() {
  for (std::string_view row : kArrowPadRows) {
    if (row.size() != kArrowPadWidth || row.find_first_not_of(".abcd") != row.npos) return false;
  }
  return true;
}
static_assert(RowsAreWellFormed(), "every arrow pad row is 26 pixels of . a b c d");

constexpr std::array<std::uint8_t, kArrowPadWidth * kArrowPadHeight> BuildArrowPad() {
  std::array<std::uint8_t, kArrowPadWidth * kArrowPadHeight> picture{};
  for (int y = 0; y < kArrowPadHeight; ++y) {
    for (int x = 0; x < kArrowPadWidth; ++x) {
      picture[y * kArrowPadWidth + x] = ColourOf(kArrowPadRows[y][x]);
    }
  }
  return picture;
}

constexpr auto kArrowPad = BuildArrowPad();

}  // namespace

std::span<const std::uint8_t> ArrowPadPicture() {
  return kArrowPad;
}

}  // namespace editor
