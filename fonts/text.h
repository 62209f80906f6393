// Texts, and drawing and typing them in the current font.
//
// A text is at most 255 8-bit codes of the Kamenický code page, addressed by
// position 1..length. The text pen is where the next glyph's top-left corner
// goes; drawing moves it right by each character's advance width.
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
inline constexpr std::uint8_t kEraseCode = 32;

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

struct TextPen {
  int x = 0;
  int y = 0;
};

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

void SetTextPos(int x, int y);
TextPen TextPos();
// The layer's state as at start: no current font (width and height 0) and
// the text pen at (0, 0).
void ResetState();

std::uint16_t TextWidth(const Text& text);
// Sum of the advance widths at positions first..last; 0 if first > last.
std::uint16_t TextWidthRange(int first, int last, const Text& text);
// The glyph of code, opaque / keyed on the font background colour, with its
// top-left corner at (x, y); the pen does not move. Codes outside 32..169 draw
// nothing.
void DrawGlyph(int x, int y, std::uint8_t code);
void DrawGlyphKeyed(int x, int y, std::uint8_t code);
// Opaque glyphs at the pen, moving it by each advance width.
void DrawText(const Text& text);
// Keyed glyphs at positions first..last; nothing if first > last.
void DrawTextRange(int first, int last, const Text& text);

// How a typed line ended, and whether Escape may end it.
enum class LineEnd { kEnter, kEscape };
enum class EscapeKey { kIgnored, kEndsLine };

// Reads a typed line into text, starting empty; at most the length the text
// has on entry. Enter ends it (and Escape, where `escape` says so; the text
// then holds what was typed); Backspace takes the last character back.
LineEnd ReadText(Text& text, EscapeKey escape = EscapeKey::kIgnored);
// Draws text, then lets the user remove characters from its end and add new
// ones, up to limit characters in all; ends as ReadText does.
LineEnd EditText(Text& text, std::uint8_t limit, EscapeKey escape = EscapeKey::kIgnored);
// Offers text as the answer, drawn marked (DrawTextMarked): Enter takes it
// as it is; the first printable key replaces it and Backspace removes it
// whole, and the entry goes on as ReadText's, up to limit characters. Of a
// text longer than limit, only its last limit characters are drawn. Ends as
// ReadText does.
LineEnd EditOfferedText(Text& text, std::uint8_t limit, std::uint8_t mark_colour,
                        EscapeKey escape = EscapeKey::kIgnored);
// Opaque glyphs at the pen in inverse colours: the font background colour
// becomes mark_colour and every other pixel the background colour. The pen
// moves as DrawText moves it.
void DrawTextMarked(const Text& text, std::uint8_t mark_colour);

}  // namespace fonts
