// Where a font's baseline is when nothing else says: one rule for the exports
// and for the editor's guides, so that what the grid shows is what an export
// writes.
#pragma once

#include <cstdint>
#include <optional>

#include "fonts/font.h"

namespace fonts {

struct BaselineChoice {
  int baseline = 0;        // rows from the top of the cell, 1..H
  int capitals_on_it = 0;  // how many of the capitals with ink end on it
  int capitals_inked = 0;  // how many of the capitals A-Z hold ink (0: the cell's bottom)
};

// The row below the lowest ink of the capitals A-Z (the row most of them
// share, the lower one of a tie), else H. A pixel is ink unless it is the
// background colour; with no background every pixel is ink.
BaselineChoice DefaultBaseline(const Font& font, std::optional<std::uint8_t> background);

}  // namespace fonts
