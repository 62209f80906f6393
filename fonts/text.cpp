#include "fonts/text.h"

#include <algorithm>

#include "fonts/codepage.h"
#include "fonts/font.h"

namespace fonts {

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

std::span<const std::uint8_t> CodeRange(const Text& text, int first, int last) {
  const int from = std::max(first, 1);
  const int to = std::min(last, static_cast<int>(text.length));
  if (from > to) return {};
  return std::span<const std::uint8_t>(text.codes)
      .subspan(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

std::uint16_t TextWidthRange(int first, int last, const Text& text) {
  std::uint16_t width = 0;
  for (std::uint8_t code : CodeRange(text, first, last)) {
    width = static_cast<std::uint16_t>(width + AdvanceWidth(CurrentFont(), code));
  }
  return width;
}

std::uint16_t TextWidth(const Text& text) {
  return TextWidthRange(1, text.length, text);
}

}  // namespace fonts
