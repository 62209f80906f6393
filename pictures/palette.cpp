#include "pictures/palette.h"

namespace pictures {

std::vector<Colour> ShownColours(const Palette& palette) {
  std::vector<Colour> colours;
  colours.reserve(kMaxColours);
  for (std::size_t i = 0; i < kMaxColours; ++i) {
    colours.push_back(ShownOnDisplay({palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]}));
  }
  return colours;
}

}  // namespace pictures
