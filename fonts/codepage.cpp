#include "fonts/codepage.h"

#include <array>

#include "fonts/text.h"

namespace fonts {

namespace {

// Codes 128..169 in code order: Č ü é ď ä Ď Ť č ě Ě Ĺ Í ľ ĺ Ä Á É ž Ž ô ö Ó ů Ú
// ý Ö Ü Š Ľ Ý Ř ť á í ó ú ň Ň Ů Ô š ř.
constexpr std::array<char32_t, 42> kCzechLetters{
    0x010C, 0x00FC, 0x00E9, 0x010F, 0x00E4, 0x010E, 0x0164, 0x010D, 0x011B, 0x011A, 0x0139,
    0x00CD, 0x013E, 0x013A, 0x00C4, 0x00C1, 0x00C9, 0x017E, 0x017D, 0x00F4, 0x00F6, 0x00D3,
    0x016F, 0x00DA, 0x00FD, 0x00D6, 0x00DC, 0x0160, 0x013D, 0x00DD, 0x0158, 0x0165, 0x00E1,
    0x00ED, 0x00F3, 0x00FA, 0x0148, 0x0147, 0x016E, 0x00D4, 0x0161, 0x0159,
};

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::optional<std::uint8_t> CodeFromCodePoint(char32_t code_point) {
  if (code_point < 128) return static_cast<std::uint8_t>(code_point);
  for (std::size_t i = 0; i < kCzechLetters.size(); ++i) {
    if (kCzechLetters[i] == code_point) return static_cast<std::uint8_t>(128 + i);
  }
  return std::nullopt;
}

char32_t CodePointFromCode(std::uint8_t code) {
  if (code < 128) return code;
  if (code < 170) return kCzechLetters[code - 128];
  return kReplacement;
}

char32_t GlyphCharacter(std::uint8_t code) {
  return code == kCursorCode ? kFullBlock : CodePointFromCode(code);
}

char32_t DecodeUtf8(std::string_view utf8, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
  const unsigned char lead = byte(pos);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    ++pos;
    return kReplacement;
  }
  if (pos + extra >= utf8.size()) {  // the character is cut off
    ++pos;
    return kReplacement;
  }
  for (int i = 1; i <= extra; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) {
      ++pos;
      return kReplacement;
    }
    cp = (cp << 6) | (byte(pos + i) & 0x3F);
  }
  // An overlong form, a surrogate or a value past U+10FFFF is no character.
  constexpr std::array<char32_t, 4> kSmallest = {0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[static_cast<std::size_t>(extra)] || (cp >= 0xD800 && cp <= 0xDFFF) ||
      cp > 0x10FFFF) {
    ++pos;
    return kReplacement;
  }
  pos += extra + 1;
  return cp;
}

std::vector<std::uint8_t> CodesFromUtf8(std::string_view utf8) {
  std::vector<std::uint8_t> codes;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    codes.push_back(CodeFromCodePoint(DecodeUtf8(utf8, pos)).value_or('?'));
  }
  return codes;
}

std::string Utf8FromCodes(std::span<const std::uint8_t> codes) {
  std::string out;
  for (std::uint8_t code : codes) AppendUtf8(out, CodePointFromCode(code));
  return out;
}

std::string Utf8FromCodePoint(char32_t code_point) {
  std::string out;
  AppendUtf8(out, code_point);
  return out;
}

}  // namespace fonts
