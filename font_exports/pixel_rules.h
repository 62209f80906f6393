// The two facts every export takes from a font that the font file does not
// hold: where the baseline is, and which colour is the empty background.
// One rule for all of them, so that a BMFont, a BDF, an OpenType font and a
// rendered picture agree.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "font_exports/pixel_outlines.h"
#include "fonts/font.h"

namespace font_exports {

// What the command line asked for; each left unset takes the font's own rule.
enum class BackgroundAsked { kFont, kColour, kNone };
struct PixelRulesAsked {
  std::optional<int> baseline;  // rows from the top, 1..H
  BackgroundAsked background = BackgroundAsked::kFont;
  std::uint8_t background_colour = 0;  // with kColour
  // The colours that are ink for the one-colour formats; none: every colour
  // but the background.
  std::optional<std::array<bool, 256>> ink_colours;
};

struct PixelRules {
  // Rows from the top of the cell to the baseline, 1..H: the ascent; H minus
  // it is the descent, and a line is H pixels.
  int baseline = 0;
  std::string baseline_why;
  // The colour that is not ink; none: every pixel is ink.
  std::optional<std::uint8_t> background;
  std::string background_why;
  // Where set, exactly these colours are ink (the background never is).
  std::optional<std::array<bool, 256>> ink_colours;
};

// The baseline by default is the row below the lowest ink of the capitals
// A-Z (the row most of them share, the lower one of a tie), else H; the
// background by default the space glyph's top-left pixel; the ink colours
// asked for do not move the baseline. A baseline asked for outside 1..H is
// the caller's to refuse first.
PixelRules ChoosePixelRules(const fonts::Font& font, const PixelRulesAsked& asked);

inline bool IsInk(const PixelRules& rules, std::uint8_t pixel) {
  if (rules.background && pixel == *rules.background) return false;
  return !rules.ink_colours || (*rules.ink_colours)[pixel];
}

// Where pixel (x, row) of a W-wide cell is in its row-major bytes or flags.
inline std::size_t CellIndex(int x, int row, int width) {
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
         static_cast<std::size_t>(x);
}

// The ink of a glyph: W x H flags, row-major, top row first.
InkCells GlyphInk(const fonts::Font& font, const PixelRules& rules, int code);

}  // namespace font_exports
