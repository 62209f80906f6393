// How a source font numbers its glyphs, and the character each number stands
// for: Unicode, or a code page for sources that have no Unicode.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "fonts/font.h"

namespace font_imports {

enum class Encoding : std::uint8_t {
  kUnicode,  // the code is a code point
  kCp437,    // the VGA's own page: ROM dumps, X fonts without a registry
  kIso8859_1,
  kIso8859_2,
  kPosition,  // no known page: source code c is font code c
};

// The character a source code stands for; none for a code the page leaves
// empty.
std::optional<char32_t> CharacterOf(Encoding encoding, std::uint32_t code);

// The font code 32..169 whose character a source code stands for (Kamenický
// order); none when the character is not one of the font's. Code 127 is the
// text entry's block cursor: a source's full block (U+2588) draws it, not the
// picture of DEL that some fonts have.
std::optional<int> FontCodeOf(Encoding encoding, std::uint32_t code);

// Whether a source code is DEL (U+007F), which draws the cursor only where
// the source has no full block: the fonts written by our own exports.
bool IsCursorStandIn(Encoding encoding, std::uint32_t code);

// As the summary names it: "Unicode", "code page 437", "ISO 8859-2".
std::string_view EncodingName(Encoding encoding);

}  // namespace font_imports
