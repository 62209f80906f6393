#include "fonts/text.h"

#include <algorithm>

#include "fonts/font.h"
#include "platform/codepage.h"
#include "screen/framebuffer.h"

namespace fonts {

namespace {

TextPen& Pen() {
  static TextPen pen;
  return pen;
}

bool InFontRange(int code) { return code >= kFirstCode && code <= kLastCode; }

}  // namespace

Text MakeText(std::string_view utf8) {
  Text text;
  for (std::uint8_t code : pc::CodesFromUtf8(utf8)) {
    if (text.length == kMaxTextLength) break;
    text.codes[text.length++] = code;
  }
  return text;
}

std::string TextToUtf8(const Text& text) {
  return pc::Utf8FromCodes(std::span<const std::uint8_t>(text.codes.data(), text.length));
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

void SetTextPos(int x, int y) { Pen() = {x, y}; }
TextPen TextPos() { return Pen(); }

std::uint16_t TextWidthRange(int first, int last, const Text& text) {
  std::uint16_t width = 0;
  for (int i = std::max(first, 1); i <= std::min(last, static_cast<int>(text.length)); ++i) {
    width = static_cast<std::uint16_t>(width + AdvanceWidth(CurrentFont(), CodeAt(text, i)));
  }
  return width;
}

std::uint16_t TextWidth(const Text& text) { return TextWidthRange(1, text.length, text); }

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
  for (int i = 1; i <= text.length; ++i) {
    const std::uint8_t code = CodeAt(text, i);
    DrawGlyph(Pen().x, Pen().y, code);
    Pen().x += AdvanceWidth(CurrentFont(), code);
  }
}

void DrawTextRange(int first, int last, const Text& text) {
  for (int i = std::max(first, 1); i <= std::min(last, static_cast<int>(text.length)); ++i) {
    const std::uint8_t code = CodeAt(text, i);
    DrawGlyphKeyed(Pen().x, Pen().y, code);
    Pen().x += AdvanceWidth(CurrentFont(), code);
  }
}

}  // namespace fonts
