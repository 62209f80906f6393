// A palette as files hold it and as the VGA display shows it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "pictures/indexed_image.h"

namespace pictures {

// 256 entries of red, green, blue, a byte each; a palette file is these
// bytes, its levels 8-bit.
inline constexpr std::size_t kPaletteBytes = 3 * kMaxColours;
using Palette = std::array<std::uint8_t, kPaletteBytes>;

// The palette's 256 colours as the VGA display shows them: what every picture
// and every coloured font made from it holds.
std::vector<Colour> ShownColours(const Palette& palette);

// The palette as the DAC takes it (port 3C9h): every level 0..63.
Palette DacLevels(const Palette& palette);

// A picture's colour table as a palette: the missing entries black, the
// 8-bit components unchanged.
Palette ColourTableBytes(const IndexedImage& image);
// ColourTableBytes, but the entries the picture does not define taken from
// `others`: a sheet of a few colours then leaves the rest of a screen's
// colours as they were meant to be, not black.
Palette ColourTableBytesOver(const IndexedImage& image, const Palette& others);

}  // namespace pictures
