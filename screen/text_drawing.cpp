#include "screen/text_drawing.h"

#include <vector>

#include "fonts/font.h"
#include "screen/framebuffer.h"

namespace screen {

namespace {

TextPen& Pen() {
  static TextPen pen;
  return pen;
}

bool InFontRange(int code) {
  return code >= fonts::kFirstCode && code <= fonts::kLastCode;
}

fonts::TextLayout LayOutAtPen(const fonts::Text& text, int first, int last) {
  return fonts::LayOutText(fonts::CurrentFont(), fonts::CodeRange(text, first, last), Pen().x);
}

}  // namespace

void SetTextPos(int x, int y) {
  Pen() = {x, y};
}
TextPen TextPos() {
  return Pen();
}
void ResetTextPen() {
  Pen() = TextPen{};
}

void DrawGlyph(int x, int y, std::uint8_t code) {
  if (!InFontRange(code)) return;
  PutBlock(fonts::CurrentWidth(), fonts::CurrentHeight(), x, y,
           fonts::Glyph(fonts::CurrentFont(), code));
}

void DrawGlyphKeyed(int x, int y, std::uint8_t code) {
  if (!InFontRange(code)) return;
  PutBlockKeyed(fonts::CurrentWidth(), fonts::CurrentHeight(), x, y,
                fonts::Glyph(fonts::CurrentFont(), code),
                fonts::BackgroundColour(fonts::CurrentFont()));
}

void DrawText(const fonts::Text& text) {
  const fonts::TextLayout layout = LayOutAtPen(text, 1, text.length);
  for (const fonts::PlacedGlyph& glyph : layout.glyphs) DrawGlyph(glyph.x, Pen().y, glyph.code);
  Pen().x = layout.end_x;
}

void DrawTextMarked(const fonts::Text& text, std::uint8_t mark_colour) {
  const fonts::TextLayout layout = LayOutAtPen(text, 1, text.length);
  const std::uint8_t background = fonts::BackgroundColour(fonts::CurrentFont());
  for (const fonts::PlacedGlyph& glyph : layout.glyphs) {
    if (!InFontRange(glyph.code)) continue;
    const auto pixels = fonts::Glyph(fonts::CurrentFont(), glyph.code);
    std::vector<std::uint8_t> marked(pixels.begin(), pixels.end());
    for (std::uint8_t& pixel : marked) pixel = pixel == background ? mark_colour : background;
    PutBlock(fonts::CurrentWidth(), fonts::CurrentHeight(), glyph.x, Pen().y, marked);
  }
  Pen().x = layout.end_x;
}

void DrawTextRange(int first, int last, const fonts::Text& text) {
  const fonts::TextLayout layout = LayOutAtPen(text, first, last);
  for (const fonts::PlacedGlyph& glyph : layout.glyphs) {
    DrawGlyphKeyed(glyph.x, Pen().y, glyph.code);
  }
  Pen().x = layout.end_x;
}

}  // namespace screen
