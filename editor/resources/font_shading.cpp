/*
 * Turns a glyph's ink mask into colour bytes, testing ink before shadow so that a stroke keeps its
 * own colour where a neighbouring stroke would shade it.
 */
#include "editor/resources/font_shading.h"

namespace editor {
namespace {

// Positions outside the cell count as no ink, so InShadow may ask for column -1 or row -1.
bool InkAt(const InkMask& ink, int x, int y) {
  return x >= 0 && y >= 0 && x < kArtWidth && y < kArtHeight && ink[y * kArtWidth + x];
}

bool InShadow(const InkMask& ink, int x, int y) {
  return InkAt(ink, x - 1, y) || InkAt(ink, x, y - 1);
}

}  // namespace

std::array<std::uint8_t, kArtPixels> ShadeGlyph(const InkMask& ink) {
  std::array<std::uint8_t, kArtPixels> glyph{};
  for (int y = 0; y < kArtHeight; ++y) {
    for (int x = 0; x < kArtWidth; ++x) {
      std::uint8_t colour = kFontBackgroundColour;
      if (InkAt(ink, x, y)) {
        colour = InkColour(y);
      } else if (InShadow(ink, x, y)) {
        colour = kFontShadowColour;
      }
      glyph[y * kArtWidth + x] = colour;
    }
  }
  return glyph;
}

}  // namespace editor
