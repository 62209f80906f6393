// Texts, their widths in the current font and their layout.
//
// A text is at most 255 8-bit codes of the Kamenický code page, addressed by
// position 1..length. Drawing and typing them on the screen is the screen's
// (screen/text_drawing.h, screen/text_entry.h).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fonts {

struct Font;

inline constexpr int kMaxTextLength = 255;
inline constexpr std::uint8_t kCursorCode = 127;

struct Text {
  std::array<std::uint8_t, kMaxTextLength> codes{};
  std::uint8_t length = 0;
};

// A text from readable UTF-8 ("Soubor není typu PAL" holds í as 161); longer
// input is cut at 255 codes.
Text MakeText(std::string_view utf8);
std::string TextToUtf8(const Text& text);
// The code at position 1..length.
std::uint8_t CodeAt(const Text& text, int position);
// Appends codes up to the 255-code limit.
void AppendText(Text& text, const Text& more);

// Where text drawing puts each glyph of a line of codes: the pen starts at
// start_x and moves right by each code's advance width after its glyph, so
// glyphs overlap or leave gaps as the widths say. end_x is where the pen
// stands after the last one.
struct PlacedGlyph {
  int x = 0;
  std::uint8_t code = 0;
};
struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  int end_x = 0;
};
TextLayout LayOutText(const Font& font, std::span<const std::uint8_t> codes, int start_x);

// The sum of the text's advance widths in the current font.
std::uint16_t TextWidth(const Text& text);
// Sum of the advance widths at positions first..last; 0 if first > last.
std::uint16_t TextWidthRange(int first, int last, const Text& text);
// The codes at positions first..last, clamped to the text's length; empty if
// first > last.
std::span<const std::uint8_t> CodeRange(const Text& text, int first, int last);

}  // namespace fonts
