// The 42 Czech letters of codes 128..169 and the plain letters they are made
// from: the editor's "Add czech" and an import's filling of missing letters
// copy a base letter over its Czech letter, and the user adds the accent.
#pragma once

#include "fonts/font.h"

namespace fonts {

inline constexpr int kFirstCzechCode = 128;

// The base letter of a Czech code 128..169 (Č is C, ř is r); 0 for any other
// code.
int CzechBaseLetter(int code);

// Copies the base letter's glyph and advance width over one Czech code; a
// code that is not a Czech letter is left alone.
void CopyCzechBaseLetter(Font& font, int code);

// The same for all 42 Czech letters, whatever they held.
void CopyCzechBaseLetters(Font& font);

}  // namespace fonts
