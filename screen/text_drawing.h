// Drawing texts on the screen in the current font.
//
// The text pen is where the next glyph's top-left corner goes; drawing moves
// it right by each character's advance width.
#pragma once

#include <cstdint>

#include "fonts/text.h"

namespace screen {

struct TextPen {
  int x = 0;
  int y = 0;
};

void SetTextPos(int x, int y);
TextPen TextPos();
// The pen as at start, at (0, 0).
void ResetTextPen();

// The glyph of code, opaque / keyed on the font background colour, with its
// top-left corner at (x, y); the pen does not move. Codes outside 32..169 draw
// nothing.
void DrawGlyph(int x, int y, std::uint8_t code);
void DrawGlyphKeyed(int x, int y, std::uint8_t code);
// Opaque glyphs at the pen, moving it by each advance width.
void DrawText(const fonts::Text& text);
// Keyed glyphs at positions first..last; nothing if first > last.
void DrawTextRange(int first, int last, const fonts::Text& text);
// Opaque glyphs at the pen in inverse colours: the font background colour
// becomes mark_colour and every other pixel the background colour. The pen
// moves as DrawText moves it.
void DrawTextMarked(const fonts::Text& text, std::uint8_t mark_colour);

}  // namespace screen
