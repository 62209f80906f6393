// Glyph pixel art: the text form in which the interface font is drawn.
//
// The text is a series of blocks, one per character. A block starts with a
// header line, the code and a label ("65 A", "128 Č", "32 space"), followed by
// kArtHeight rows of kArtWidth characters: '#' ink, '.' background. Blank lines
// and lines starting with ';' are ignored. A label of exactly one character
// must be that code's character in the Kamenický code page, so a block cannot
// silently sit under the wrong code.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "fonts/font.h"

namespace editor {

inline constexpr int kArtWidth = 7;
inline constexpr int kArtHeight = 11;
inline constexpr int kArtPixels = kArtWidth * kArtHeight;

// One glyph's ink, row-major: true where the art has '#'.
using InkMask = std::array<bool, kArtPixels>;

struct FontArt {
  std::array<InkMask, fonts::kCodeCount> ink{};  // index code - 32
  std::array<bool, fonts::kCodeCount> drawn{};   // whether a block gave the code
  // One line per fault ("line 12: ..."), and one per code without a block.
  std::vector<std::string> errors;
};

FontArt ReadFontArt(std::string_view text);

}  // namespace editor

namespace editor {

// The art text of the built-in interface font (interface_font.txt).
std::string_view InterfaceFontArt();

}  // namespace editor
