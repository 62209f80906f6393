// The Kamenický code page: codes 0..127 are ASCII, 128..169 the 42 Czech
// letters. Texts of the system are 8-bit codes of this page; the terminal, the
// file system and the window's text input speak UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fonts {

// The code of a character: ASCII as itself, a Czech letter as 128..169,
// anything else none.
std::optional<std::uint8_t> CodeFromCodePoint(char32_t code_point);
// The character of a code 0..169; codes 170..255 have none (U+FFFD).
char32_t CodePointFromCode(std::uint8_t code);

// Code 127 is the text entry's block cursor, drawn as the full block: in the
// fonts other programs read, its glyph is U+2588, which they draw, not DEL.
inline constexpr char32_t kFullBlock = 0x2588;
// The character a code's glyph is for in a font other programs read: the
// code's own character, but the full block for code 127.
char32_t GlyphCharacter(std::uint8_t code);

// UTF-8 to codes; a character outside the page becomes '?', and a malformed
// byte is taken as '?' too.
std::vector<std::uint8_t> CodesFromUtf8(std::string_view utf8);
std::string Utf8FromCodes(std::span<const std::uint8_t> codes);
// A character of the Basic Multilingual Plane as UTF-8.
std::string Utf8FromCodePoint(char32_t code_point);

// Decodes one UTF-8 character at `pos`, moving `pos` past it; malformed input
// (a stray or cut-off byte, an overlong form, a surrogate, a value past
// U+10FFFF) gives U+FFFD and moves one byte.
char32_t DecodeUtf8(std::string_view utf8, std::size_t& pos);

}  // namespace fonts
