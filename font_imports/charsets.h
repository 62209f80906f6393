// The one-byte charsets of X11 fonts (CHARSET_REGISTRY and CHARSET_ENCODING:
// ISO 8859-15, KOI8-R, CP1251, ...), read through the C library's iconv: the
// character each code stands for.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace font_imports {

struct CharsetTable {
  std::string name;                      // as iconv knows it: "ISO8859-15", "CP1251"
  std::array<char32_t, 256> characters;  // 0: the code stands for no character
};

// The table of the charset that registry and encoding name ("ISO8859" and
// "15", "Microsoft" and "CP1251"); none when iconv knows no such charset.
std::optional<CharsetTable> CharsetTableOf(std::string_view registry, std::string_view encoding);

}  // namespace font_imports
