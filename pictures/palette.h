// A palette as files hold it and as the VGA display shows it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "pictures/indexed_image.h"

namespace pictures {

// 256 entries of red, green, blue, 8 bits each; a palette file is these bytes.
using Palette = std::array<std::uint8_t, 3 * kMaxColours>;

// The palette's 256 colours as the VGA display shows them: what every picture
// and every coloured font made from it holds.
std::vector<Colour> ShownColours(const Palette& palette);

}  // namespace pictures
