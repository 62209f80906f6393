/*
 * Reads and changes a font record through offsets computed from its own size bytes, and keeps
 * track of the selected font. The accessors check their offsets against the record's real length,
 * so a short or empty record gives zeros or empty spans. The selection is one state shared by the
 * whole program; until SelectFont is called, and after a reset, it stands for an empty font of
 * size 0.
 */
#include "fonts/font.h"

namespace fonts {

namespace {

struct CurrentFontState {
  const Font* font = nullptr;
  std::uint8_t width = 0;
  std::uint8_t height = 0;
};

CurrentFontState& Current() {
  static CurrentFontState state;
  return state;
}

const Font& EmptyFont() {
  static const Font empty;
  return empty;
}

}  // namespace

void ResetCurrentFont() {
  Current() = CurrentFontState{};
}

std::uint8_t FontWidth(const Font& font) {
  return font.bytes.empty() ? 0 : font.bytes[0];
}
std::uint8_t FontHeight(const Font& font) {
  return font.bytes.size() < 2 ? 0 : font.bytes[1];
}

// The sizes are stored as single bytes, so they must fit in 0..255 to match the space allocated.
Font MakeFont(int width, int height) {
  Font font;
  font.bytes.assign(FontBytes(width, height), 0);
  font.bytes[0] = static_cast<std::uint8_t>(width);
  font.bytes[1] = static_cast<std::uint8_t>(height);
  return font;
}

std::span<const std::uint8_t> Glyph(const Font& font, int code) {
  if (code < kFirstCode || code > kLastCode) return {};
  const int width = FontWidth(font), height = FontHeight(font);
  const std::size_t offset = GlyphOffset(code, width, height);
  const std::size_t size = static_cast<std::size_t>(width) * height;
  // Gives the whole glyph or nothing. In an 8 x 16 font code 33 starts at 140 + 128 = 268 and
  // needs the bytes up to 396.
  if (offset + size > font.bytes.size()) return {};
  return std::span<const std::uint8_t>(font.bytes).subspan(offset, size);
}

std::span<std::uint8_t> Glyph(Font& font, int code) {
  const auto glyph = Glyph(static_cast<const Font&>(font), code);
  if (glyph.empty()) return {};
  // Uses the const overload for the checks, then turns its pointer back into an offset to get a
  // writable span.
  return std::span<std::uint8_t>(font.bytes)
      .subspan(static_cast<std::size_t>(glyph.data() - font.bytes.data()), glyph.size());
}

std::uint8_t AdvanceWidth(const Font& font, int code) {
  if (code < kFirstCode || code > kLastCode) return 0;
  // Code 32 is at byte 2, right behind the two size bytes, and code 169 at byte 139.
  const std::size_t offset = AdvanceWidthOffset(code);
  return offset < font.bytes.size() ? font.bytes[offset] : 0;
}

void SetAdvanceWidth(Font& font, int code, std::uint8_t width) {
  if (code < kFirstCode || code > kLastCode) return;
  const std::size_t offset = AdvanceWidthOffset(code);
  if (offset < font.bytes.size()) font.bytes[offset] = width;
}

std::uint8_t BackgroundColour(const Font& font) {
  return font.bytes.size() > kGlyphsOffset ? font.bytes[kGlyphsOffset] : 0;
}

// Keeps the font's address, not a copy, so the font must outlive its selection. The width and
// height are copied, so a font whose size changes must be selected again.
void SelectFont(const Font& font) {
  auto& current = Current();
  current.font = &font;
  current.width = FontWidth(font);
  current.height = FontHeight(font);
}

const Font& CurrentFont() {
  const Font* font = Current().font;
  return font ? *font : EmptyFont();
}

std::uint8_t CurrentWidth() {
  return Current().width;
}
std::uint8_t CurrentHeight() {
  return Current().height;
}

}  // namespace fonts
