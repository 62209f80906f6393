#include "fonts/baseline_rule.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace fonts {

namespace {

// One more than the lowest row of the glyph that holds ink; 0 without ink.
int RowBelowInk(const Font& font, std::optional<std::uint8_t> background, int code) {
  const int width = FontWidth(font);
  const auto glyph = Glyph(font, code);
  for (int y = FontHeight(font); y > 0; --y) {
    for (int x = 0; x < width; ++x) {
      const std::size_t index = static_cast<std::size_t>(y - 1) * static_cast<std::size_t>(width) +
                                static_cast<std::size_t>(x);
      if (index < glyph.size() && (!background || glyph[index] != *background)) return y;
    }
  }
  return 0;
}

}  // namespace

BaselineChoice DefaultBaseline(const Font& font, std::optional<std::uint8_t> background) {
  const int height = FontHeight(font);
  std::array<int, kMaxHeight + 1> capitals_at{};
  BaselineChoice choice;
  for (int code = 'A'; code <= 'Z'; ++code) {
    const int row = RowBelowInk(font, background, code);
    if (row == 0 || row > kMaxHeight) continue;
    ++capitals_at[static_cast<std::size_t>(row)];
    ++choice.capitals_inked;
  }
  choice.baseline = height;
  if (choice.capitals_inked == 0) return choice;
  int best = std::min(height, kMaxHeight);
  for (int row = best; row >= 1; --row) {
    if (capitals_at[static_cast<std::size_t>(row)] > capitals_at[static_cast<std::size_t>(best)]) {
      best = row;
    }
  }
  choice.baseline = best;
  choice.capitals_on_it = capitals_at[static_cast<std::size_t>(best)];
  return choice;
}

}  // namespace fonts
