// Lines of text drawn into a picture of their own, as the programs draw text
// on the screen.
#pragma once

#include <cstdint>
#include <vector>

#include "fonts/font.h"
#include "pictures/indexed_image.h"

namespace fonts {

// Each line of codes (32..169) laid out as text drawing lays it out, its
// glyphs opaque, the lines H pixels apart, on the font background colour. The
// picture is as wide as the widest line reaches, its last glyph's W columns
// included, and H pixels for each line; it has no colours of its own.
struct TextSize {
  int width = 0;
  int height = 0;
};

// The size of the picture DrawTextLines makes of the lines, found without
// drawing it.
TextSize TextLinesSize(const Font& font, const std::vector<std::vector<std::uint8_t>>& lines);

pictures::IndexedImage DrawTextLines(const Font& font,
                                     const std::vector<std::vector<std::uint8_t>>& lines);

}  // namespace fonts
