// The places of the editors' screen that tests press, worked out from the
// layout as it is documented (the README's screen guide), not from the
// program's own table: a wrong entry in the table still fails a test.
#pragma once

namespace screen_places {

struct Place {
  int x;
  int y;
};

// The menu-bar cells by number, counted from the bottom row up: the left
// column (x 248..281) 0..4, the right one (x 282..316) 5..9.
enum MenuBarCellNumber : int {
  kUndo = 0,
  kFont,
  kSave,
  kLoad,
  kQuit,
  kDos,
  kColour,
  kClear,
  kSwap,
  kCopy,
};

// A point inside menu-bar cell n: rows of 12 from y 0, the bottom one (48..59)
// holding cells 0 and 5.
constexpr Place MenuBarCell(int n) {
  const int row_from_top = 4 - n % 5;
  return {n < 5 ? 260 : 300, 12 * row_from_top + 5};
}
inline constexpr Place kUndoCell = MenuBarCell(kUndo);
inline constexpr Place kFontCell = MenuBarCell(kFont);
inline constexpr Place kSaveCell = MenuBarCell(kSave);
inline constexpr Place kLoadCell = MenuBarCell(kLoad);
inline constexpr Place kQuitCell = MenuBarCell(kQuit);
inline constexpr Place kDosCell = MenuBarCell(kDos);
inline constexpr Place kColourCell = MenuBarCell(kColour);
inline constexpr Place kClearCell = MenuBarCell(kClear);
inline constexpr Place kSwapCell = MenuBarCell(kSwap);
inline constexpr Place kCopyCell = MenuBarCell(kCopy);

// A point inside the character table's cell of code c (32..169): 13 columns
// of 15 x 18 pixels from (0, 0) in code order.
constexpr Place TableCellOf(int code) {
  const int index = code - 32;
  return {15 * (index % 13) + 5, 18 * (index / 13) + 4};
}

// A point inside grid cell (col, row), drawn at (202 + 5 col, 110 + 5 row).
constexpr Place GridCell(int col, int row) {
  return {203 + 5 * col, 111 + 5 * row};
}

// A point inside the swatch of colour n: column n div 32 from x 280 every 5
// pixels, row n mod 32 from y 71 every 4.
constexpr Place SwatchOf(int colour) {
  return {281 + 5 * (colour / 32), 72 + 4 * (colour % 32)};
}

// A point inside the colour box (x 251..272, y 73..87).
inline constexpr Place kColourBox = {260, 80};

}  // namespace screen_places
