// Whole-glyph operations on a Font record, without any drawing: the commands
// of the arrow pad, the Font menu and the Color menu run these and repaint.
#pragma once

#include <cstdint>
#include <span>

#include "fonts/font.h"

namespace editor {

enum class Direction { kNone, kLeft, kRight, kUp, kDown };

// The 138 glyphs of a font, 138 * W * H bytes from offset 140 (fewer if the
// record is shorter).
std::span<std::uint8_t> GlyphBytes(fonts::Font& font);

// Rotates one glyph by one pixel: the pixels that leave one edge come back at
// the opposite edge. kNone leaves it as it is.
void RotateGlyph(fonts::Font& font, int code, Direction direction);

// A font of width x height with the same advance widths; each glyph keeps its
// top-left corner, and the columns and rows it did not have are `fill`.
fonts::Font ResizedFont(const fonts::Font& font, int width, int height, std::uint8_t fill);

// Every glyph byte a becomes b and every b becomes a.
void SwapGlyphColours(fonts::Font& font, std::uint8_t a, std::uint8_t b);
// Every glyph byte `from` becomes `to`.
void ReplaceGlyphColour(fonts::Font& font, std::uint8_t from, std::uint8_t to);

}  // namespace editor
