#include "pictures/palette.h"

#include <algorithm>

#include "pictures/vga_colour.h"

namespace pictures {

std::vector<Colour> ShownColours(const Palette& palette) {
  std::vector<Colour> colours;
  colours.reserve(kMaxColours);
  for (std::size_t i = 0; i < kMaxColours; ++i) {
    colours.push_back(ShownOnDisplay({palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]}));
  }
  return colours;
}

Palette DacLevels(const Palette& palette) {
  Palette dac{};
  std::transform(palette.begin(), palette.end(), dac.begin(), DacLevelOf);
  return dac;
}

Palette ColourTableBytes(const IndexedImage& image) {
  Palette bytes{};
  const std::vector<Colour> colours = FullColourTable(image);
  for (std::size_t i = 0; i < colours.size(); ++i) {
    bytes[3 * i] = colours[i].red;
    bytes[3 * i + 1] = colours[i].green;
    bytes[3 * i + 2] = colours[i].blue;
  }
  return bytes;
}

Palette ColourTableBytesOver(const IndexedImage& image, const Palette& others) {
  Palette bytes = ColourTableBytes(image);
  const std::size_t defined = 3 * std::min(image.colours.size(), kMaxColours);
  std::copy(others.begin() + static_cast<std::ptrdiff_t>(defined), others.end(),
            bytes.begin() + static_cast<std::ptrdiff_t>(defined));
  return bytes;
}

}  // namespace pictures
