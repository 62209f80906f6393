// The editor's built-in resources: the interface font, the default palette and
// the arrow-pad picture.
#pragma once

#include <cstdint>
#include <span>

#include "fonts/font.h"
#include "pictures/palette.h"

namespace editor {

inline constexpr int kArrowPadWidth = 26;
inline constexpr int kArrowPadHeight = 13;

// A Font of 7 x 11 with every advance width 7 (10,766 bytes), built once.
const fonts::Font& InterfaceFont();
const pictures::Palette& DefaultPalette();
// 26 x 13 bytes, row-major.
std::span<const std::uint8_t> ArrowPadPicture();

}  // namespace editor
