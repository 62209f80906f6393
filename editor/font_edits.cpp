#include "editor/font_edits.h"

#include <algorithm>

namespace editor {

namespace {

void RotateRows(std::span<std::uint8_t> glyph, int width, Direction direction) {
  for (std::size_t start = 0; start + width <= glyph.size(); start += width) {
    const auto row = glyph.subspan(start, width);
    if (direction == Direction::kLeft) {
      std::rotate(row.begin(), row.begin() + 1, row.end());
    } else {
      std::rotate(row.begin(), row.end() - 1, row.end());
    }
  }
}

}  // namespace

std::span<std::uint8_t> GlyphBytes(fonts::Font& font) {
  if (font.bytes.size() <= fonts::kGlyphsOffset) return {};
  const std::size_t size = fonts::kCodeCount * static_cast<std::size_t>(fonts::FontWidth(font)) *
                           fonts::FontHeight(font);
  const std::size_t available = font.bytes.size() - fonts::kGlyphsOffset;
  return std::span<std::uint8_t>(font.bytes)
      .subspan(fonts::kGlyphsOffset, std::min(size, available));
}

void RotateGlyph(fonts::Font& font, int code, Direction direction) {
  const auto glyph = fonts::Glyph(font, code);
  const int width = fonts::FontWidth(font);
  if (glyph.empty()) return;
  switch (direction) {
    case Direction::kLeft:
    case Direction::kRight:
      RotateRows(glyph, width, direction);
      break;
    case Direction::kUp:
      std::rotate(glyph.begin(), glyph.begin() + width, glyph.end());
      break;
    case Direction::kDown:
      std::rotate(glyph.begin(), glyph.end() - width, glyph.end());
      break;
    case Direction::kNone:
      break;
  }
}

fonts::Font ResizedFont(const fonts::Font& font, int width, int height, std::uint8_t fill) {
  fonts::Font resized = fonts::MakeFont(width, height);
  const int old_width = fonts::FontWidth(font);
  const int old_height = fonts::FontHeight(font);
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    fonts::SetAdvanceWidth(resized, code, fonts::AdvanceWidth(font, code));
    const auto old_glyph = fonts::Glyph(font, code);
    const auto new_glyph = fonts::Glyph(resized, code);
    for (int row = 0; row < height; ++row) {
      for (int column = 0; column < width; ++column) {
        const bool kept = column < old_width && row < old_height && !old_glyph.empty();
        new_glyph[row * width + column] = kept ? old_glyph[row * old_width + column] : fill;
      }
    }
  }
  return resized;
}

void SwapGlyphColours(fonts::Font& font, std::uint8_t a, std::uint8_t b) {
  for (std::uint8_t& pixel : GlyphBytes(font)) {
    if (pixel == b) {
      pixel = a;
    } else if (pixel == a) {
      pixel = b;
    }
  }
}

void ReplaceGlyphColour(fonts::Font& font, std::uint8_t from, std::uint8_t to) {
  const auto bytes = GlyphBytes(font);
  std::replace(bytes.begin(), bytes.end(), from, to);
}

}  // namespace editor
