#include "fonts/printable_text.h"

#include "fonts/codepage.h"

namespace fonts {

namespace {

bool IsControl(char32_t code_point) {
  return code_point < 0x20 || (code_point >= 0x7F && code_point < 0xA0);
}

void AppendEscaped(std::string& out, std::string_view bytes) {
  for (const char c : bytes) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      constexpr std::string_view kDigits = "0123456789ABCDEF";
      const auto byte = static_cast<unsigned char>(c);
      out += "\\x";
      out += kDigits[byte >> 4];
      out += kDigits[byte & 0xF];
    }
  }
}

}  // namespace

std::string PrintableText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    const char32_t code_point = DecodeUtf8(text, pos);
    const std::string_view character = text.substr(start, pos - start);
    const bool malformed = code_point == 0xFFFD && character != "\xEF\xBF\xBD";
    if (malformed || IsControl(code_point)) {
      AppendEscaped(out, character);
    } else {
      out += character;
    }
  }
  return out;
}

}  // namespace fonts
