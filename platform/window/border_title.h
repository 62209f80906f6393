// The window title written into the black border of a fullscreen picture, in
// the font the program gave, at the picture's scale: below the picture where
// the border there has room for one line, else above it, else nowhere.
// Nothing is drawn over the picture. Pure functions: no window is needed.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/frame_conversion.h"

namespace window {

// A font in the layout of a font file: width, height, the advance widths of
// codes 32..169, then their glyphs, width x height bytes each, row-major.
struct BorderFont {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> advances;  // 138
  std::vector<std::uint8_t> glyphs;    // 138 * width * height
  std::uint8_t background = 0;         // the space glyph's top-left pixel: not drawn
};
// None when the bytes are not a whole font of 1..14 x 1..17.
std::optional<BorderFont> BorderFontFromBytes(std::span<const std::uint8_t> bytes);

// Where the line of `codes` goes in a window of window_width x window_height
// around the picture `box`: centred in the border below the picture, else
// above it, each font pixel `scale` window pixels square. The scale is the
// picture's whole scale (window pixels per screen column, at least 1), or
// smaller where the line would be wider than the window; a line wider even
// at scale 1 is cut at the window's edges. None when neither border is tall
// enough or there is nothing to write.
struct BorderLine {
  frames::PixelRect rect;
  int scale = 1;
};
std::optional<BorderLine> PlaceBorderLine(const BorderFont& font,
                                          std::span<const std::uint8_t> codes,
                                          const frames::Letterbox& box, int window_width,
                                          int window_height);

// Fills the line's rect of the target with `border`, then draws the glyphs of
// `codes` from its left edge, each font pixel in its colour of `colours`;
// pixels of the font's background stay `border`. Writes nothing outside the
// rect or the target.
void DrawBorderLine(const BorderFont& font, std::span<const std::uint8_t> codes,
                    const BorderLine& line, const frames::ColourTable& colours,
                    std::uint32_t border, const frames::PixelTarget& target);

}  // namespace window
