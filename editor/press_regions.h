// The pointer tests of the screen's press regions and the press arithmetic
// shared by the main loop and the commands, all read from the screen's table
// (editor/layout.h). Every value is computed in 16-bit unsigned arithmetic
// and, where it names a cell, code or colour, kept in 8 bits, so a pointer
// left of or above a panel wraps around instead of going negative.
#pragma once

#include <cstdint>

#include "editor/layout.h"
#include "fonts/font.h"

namespace editor {

constexpr std::uint16_t U16(int value) {
  return static_cast<std::uint16_t>(value);
}
constexpr std::uint8_t Low8(std::uint16_t value) {
  return static_cast<std::uint8_t>(value & 0xFF);
}
constexpr std::uint16_t Minus16(std::uint16_t a, std::uint16_t b) {
  return static_cast<std::uint16_t>(a - b);
}

// The pointer lies in the region, its edges included (16-bit compares).
constexpr bool InPressRect(const ScreenRect& rect, std::uint16_t x, std::uint16_t y) {
  return x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom;
}

// The grid's press region for a font of width x height: 201 <= x <= 5W + 200
// and 109 <= y <= 5H + 108.
constexpr ScreenRect GridPressRect(int width, int height) {
  return {kGridPressLeft, kGridPressTop, kGridPressLeft + kCellSize * width - 1,
          kGridPressTop + kCellSize * height - 1};
}
// The grid's press region at the edited font's size.
bool InGridPressRegion(std::uint16_t x, std::uint16_t y);
constexpr std::uint8_t GridColumn(std::uint16_t x) {
  return Low8(Minus16(x, U16(kGridPressLeft)) / kCellSize);
}
constexpr std::uint8_t GridRow(std::uint16_t y) {
  return Low8(Minus16(y, U16(kGridPressTop)) / kCellSize);
}

// (y div 18) * 13 + (x div 15) + 32: may lie above 169.
constexpr std::uint8_t TableCharacter(std::uint16_t x, std::uint16_t y) {
  return Low8(
      U16((y / kTableCellHeight) * kTableColumns + x / kTableCellWidth + fonts::kFirstCode));
}

// (y - 70) div 4 + 32 * ((x - 280) div 5).
constexpr std::uint8_t SwatchColour(std::uint16_t x, std::uint16_t y) {
  const ScreenRect& press = kSwatches.press;
  return Low8(U16(Minus16(y, U16(press.top)) / kSwatchSize +
                  kSwatchRows * (Minus16(x, U16(press.left)) / kSwatchColumnStep)));
}

// (x - 197) div 5: 1 for x 203..206, up to 15 for x 272..275.
constexpr std::uint8_t WidthBarValue(std::uint16_t x) {
  return Low8(Minus16(x, U16(kWidthBar.drawn.left - kWidthBlockStep)) / kWidthBlockStep);
}

// (59 - y) div 12 + 5 * ((x - 247) div 35): the menu-bar cells are numbered
// from the bottom row up, five to a column.
constexpr std::uint8_t MenuCell(std::uint16_t x, std::uint16_t y) {
  return Low8(U16(Minus16(U16(kMenuBar.press.bottom), y) / kTextRowHeight +
                  kMenuCellRows * (Minus16(x, U16(kMenuCellOriginX)) / kMenuColumnWidth)));
}

constexpr bool InTablePressRegion(std::uint16_t x) {
  return x <= kCharacterTable.press.right;
}
constexpr bool InMenuBarPressRegion(std::uint16_t x, std::uint16_t y) {
  return InPressRect(kMenuBar.press, x, y);
}
constexpr bool InSwatchPressRegion(std::uint16_t x, std::uint16_t y) {
  return InPressRect(kSwatches.press, x, y);
}
constexpr bool InArrowPadPressRegion(std::uint16_t x, std::uint16_t y) {
  return InPressRect(kArrowPad.press, x, y);
}
constexpr bool InColourBoxPressRegion(std::uint16_t x, std::uint16_t y) {
  return InPressRect(kColourBox.press, x, y);
}
constexpr bool InWidthBarPressRegion(std::uint16_t x, std::uint16_t y) {
  return InPressRect(kWidthBar.press, x, y);
}

}  // namespace editor
