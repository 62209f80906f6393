#include "fonts/text.h"

#include <algorithm>
#include <vector>

#include "fonts/codepage.h"
#include "fonts/font.h"
#include "screen/framebuffer.h"

namespace fonts {

namespace {

TextPen& Pen() {
  static TextPen pen;
  return pen;
}

bool InFontRange(int code) {
  return code >= kFirstCode && code <= kLastCode;
}

// The codes at positions first..last of a text, clamped to its length.
std::span<const std::uint8_t> Codes(const Text& text, int first, int last) {
  const int from = std::max(first, 1);
  const int to = std::min(last, static_cast<int>(text.length));
  if (from > to) return {};
  return std::span<const std::uint8_t>(text.codes)
      .subspan(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

}  // namespace

void ResetState() {
  ResetCurrentFont();
  Pen() = TextPen{};
}

Text MakeText(std::string_view utf8) {
  Text text;
  for (std::uint8_t code : fonts::CodesFromUtf8(utf8)) {
    if (text.length == kMaxTextLength) break;
    text.codes[text.length++] = code;
  }
  return text;
}

std::string TextToUtf8(const Text& text) {
  return fonts::Utf8FromCodes(std::span<const std::uint8_t>(text.codes.data(), text.length));
}

std::uint8_t CodeAt(const Text& text, int position) {
  if (position < 1 || position > text.length) return 0;
  return text.codes[position - 1];
}

void AppendText(Text& text, const Text& more) {
  for (int i = 0; i < more.length && text.length < kMaxTextLength; ++i) {
    text.codes[text.length++] = more.codes[i];
  }
}

void SetTextPos(int x, int y) {
  Pen() = {x, y};
}
TextPen TextPos() {
  return Pen();
}

std::uint16_t TextWidthRange(int first, int last, const Text& text) {
  std::uint16_t width = 0;
  for (int i = std::max(first, 1); i <= std::min(last, static_cast<int>(text.length)); ++i) {
    width = static_cast<std::uint16_t>(width + AdvanceWidth(CurrentFont(), CodeAt(text, i)));
  }
  return width;
}

std::uint16_t TextWidth(const Text& text) {
  return TextWidthRange(1, text.length, text);
}

void DrawGlyph(int x, int y, std::uint8_t code) {
  if (!InFontRange(code)) return;
  screen::PutBlock(CurrentWidth(), CurrentHeight(), x, y, Glyph(CurrentFont(), code));
}

void DrawGlyphKeyed(int x, int y, std::uint8_t code) {
  if (!InFontRange(code)) return;
  screen::PutBlockKeyed(CurrentWidth(), CurrentHeight(), x, y, Glyph(CurrentFont(), code),
                        BackgroundColour(CurrentFont()));
}

void DrawText(const Text& text) {
  const TextLayout layout = LayOutText(CurrentFont(), Codes(text, 1, text.length), Pen().x);
  for (const PlacedGlyph& glyph : layout.glyphs) DrawGlyph(glyph.x, Pen().y, glyph.code);
  Pen().x = layout.end_x;
}

void DrawTextMarked(const Text& text, std::uint8_t mark_colour) {
  const TextLayout layout = LayOutText(CurrentFont(), Codes(text, 1, text.length), Pen().x);
  const std::uint8_t background = BackgroundColour(CurrentFont());
  for (const PlacedGlyph& glyph : layout.glyphs) {
    if (!InFontRange(glyph.code)) continue;
    const auto pixels = Glyph(CurrentFont(), glyph.code);
    std::vector<std::uint8_t> marked(pixels.begin(), pixels.end());
    for (std::uint8_t& pixel : marked) pixel = pixel == background ? mark_colour : background;
    screen::PutBlock(CurrentWidth(), CurrentHeight(), glyph.x, Pen().y, marked);
  }
  Pen().x = layout.end_x;
}

void DrawTextRange(int first, int last, const Text& text) {
  const TextLayout layout = LayOutText(CurrentFont(), Codes(text, first, last), Pen().x);
  for (const PlacedGlyph& glyph : layout.glyphs) DrawGlyphKeyed(glyph.x, Pen().y, glyph.code);
  Pen().x = layout.end_x;
}

}  // namespace fonts
