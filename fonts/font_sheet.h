// A font and its glyph sheet: the 20 x 7 grid of W x H cells, cell n holding
// the glyph of code 32 + n, counted from the sheet's top-left pixel.
#pragma once

#include "fonts/font.h"
#include "pictures/indexed_image.h"

namespace fonts {

inline constexpr int kSheetColumns = 20;
inline constexpr int kSheetRows = 7;
// The picture that holds a sheet where glyphcut reads one and glyphkit's sheet
// writes one: a screenful of the 320 x 200 mode.
inline constexpr int kSheetWidth = 320;
inline constexpr int kSheetHeight = 200;

// The top-left pixel of a code's cell in a grid of width x height cells.
constexpr int CellLeft(int code, int width) {
  return width * ((code - kFirstCode) % kSheetColumns);
}
constexpr int CellTop(int code, int height) {
  return height * ((code - kFirstCode) / kSheetColumns);
}

// Whether the sheet holds the whole grid for glyphs of width x height.
bool SheetHoldsGrid(const pictures::IndexedImage& sheet, int width, int height);

// The font cut from the sheet: each code's glyph is its cell, every advance
// width is `width`; the two cells after code 169 are not used. The caller has
// checked the size (IsFontSize) and SheetHoldsGrid.
Font SliceSheet(const pictures::IndexedImage& sheet, int width, int height);

// The font drawn as a sheet_width x sheet_height sheet: cleared to the font
// background colour, each glyph opaque in its cell (as the editor's Preview
// shows the font). The sheet is at least the grid's size.
pictures::IndexedImage DrawSheet(const Font& font, int sheet_width, int sheet_height);

}  // namespace fonts
