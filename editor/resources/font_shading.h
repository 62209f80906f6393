// How the interface font colours its glyph art: ink in a vertical blue ramp,
// a one-pixel grey shadow, background pale yellow.
#pragma once

#include <array>
#include <cstdint>

#include "editor/resources/font_art.h"

namespace editor {

inline constexpr std::uint8_t kFontBackgroundColour = 64;  // also the space glyph
inline constexpr std::uint8_t kFontShadowColour = 20;
inline constexpr std::uint8_t kFontInkTopColour = 144;     // rows 0 and 1
inline constexpr std::uint8_t kFontInkBottomColour = 158;  // rows 8, 9 and 10

// The ink colour of a glyph row. A capital stands on rows 1..8 and runs
// 144, 146, ..., 158 down the blue ramp; accents above it (row 0) take the
// ramp's top, 144, and descenders (rows 9 and 10) stay at its bottom, 158, so
// the ramp only ever darkens downwards.
constexpr std::uint8_t InkColour(int row) {
  if (row <= 1) return kFontInkTopColour;
  if (row >= 8) return kFontInkBottomColour;
  return static_cast<std::uint8_t>(kFontInkTopColour + 2 * (row - 1));
}

// The glyph's bytes, row-major: ink in InkColour of its row; a background
// pixel whose left or upper neighbour is ink becomes shadow (so the shadow
// falls one pixel right of and below every stroke, and stays inside the
// cell); every other pixel is background.
std::array<std::uint8_t, kArtPixels> ShadeGlyph(const InkMask& ink);

}  // namespace editor
