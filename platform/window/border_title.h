// The window title written into the black border of a fullscreen picture, in
// the font the program gave, at the picture's scale: below the picture where
// the border there has room for one line, else above it, else nowhere.
// Nothing is drawn over the picture. Pure functions: no window is needed.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "fonts/font.h"
#include "platform/frame_conversion.h"

namespace window {

// The font in the layout of a font file; none when the bytes are not a whole
// font of a size the programs make. Its background (the space glyph's
// top-left pixel) is not drawn.
std::optional<fonts::Font> BorderFontFromBytes(std::span<const std::uint8_t> bytes);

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
std::optional<BorderLine> PlaceBorderLine(const fonts::Font& font,
                                          std::span<const std::uint8_t> codes,
                                          const frames::Letterbox& box, int window_width,
                                          int window_height);

// Fills the line's rect of the target with `border`, then draws the glyphs of
// `codes` from its left edge, each font pixel in its colour of `colours`;
// pixels of the font's background stay `border`. Writes nothing outside the
// rect or the target.
void DrawBorderLine(const fonts::Font& font, std::span<const std::uint8_t> codes,
                    const BorderLine& line, const frames::ColourTable& colours,
                    std::uint32_t border, const frames::PixelTarget& target);

}  // namespace window
