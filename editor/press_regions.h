// The pointer tests of the screen's press regions and the press arithmetic
// shared by the main loop and the commands. Every value is computed in 16-bit
// unsigned arithmetic and, where it names a cell, code or colour, kept in 8
// bits, so a pointer left of or above a panel wraps around instead of going
// negative.
#pragma once

#include <cstdint>

#include "fonts/font.h"

namespace editor {

// The press regions lie one pixel left of and above the drawn cells.
inline constexpr std::uint16_t kGridPressLeft = 201;
inline constexpr std::uint16_t kGridPressTop = 109;
inline constexpr std::uint16_t kTablePressRight = 194;
inline constexpr std::uint16_t kMenuBarPressLeft = 248;
inline constexpr std::uint16_t kMenuBarPressBottom = 59;
inline constexpr std::uint16_t kSwatchPressLeft = 280;
inline constexpr std::uint16_t kSwatchPressTop = 70;
inline constexpr std::uint16_t kSwatchPressBottom = 197;  // presses below count as row 31
inline constexpr std::uint16_t kArrowPadPressLeft = 201;
inline constexpr std::uint16_t kArrowPadPressRight = 226;
inline constexpr std::uint16_t kArrowPadPressTop = 73;
inline constexpr std::uint16_t kArrowPadPressBottom = 85;
inline constexpr std::uint16_t kColourBoxPressLeft = 252;
inline constexpr std::uint16_t kColourBoxPressRight = 271;
inline constexpr std::uint16_t kColourBoxPressTop = 73;
inline constexpr std::uint16_t kColourBoxPressBottom = 85;
inline constexpr std::uint16_t kWidthBarPressLeft = 203;
inline constexpr std::uint16_t kWidthBarPressRight = 275;
inline constexpr std::uint16_t kWidthBarPressTop = 94;
inline constexpr std::uint16_t kWidthBarPressBottom = 103;

constexpr std::uint8_t Low8(std::uint16_t value) {
  return static_cast<std::uint8_t>(value & 0xFF);
}
constexpr std::uint16_t Minus16(std::uint16_t a, std::uint16_t b) {
  return static_cast<std::uint16_t>(a - b);
}

// 201 <= x <= 5W + 200 and 109 <= y <= 5H + 108, W and H the current size.
inline bool InGridPressRegion(std::uint16_t x, std::uint16_t y) {
  return x >= kGridPressLeft && x <= 5 * fonts::CurrentWidth() + 200 && y >= kGridPressTop &&
         y <= 5 * fonts::CurrentHeight() + 108;
}
constexpr std::uint8_t GridColumn(std::uint16_t x) {
  return Low8(Minus16(x, kGridPressLeft) / 5);
}
constexpr std::uint8_t GridRow(std::uint16_t y) {
  return Low8(Minus16(y, kGridPressTop) / 5);
}

// (y div 18) * 13 + (x div 15) + 32: may lie above 169.
constexpr std::uint8_t TableCharacter(std::uint16_t x, std::uint16_t y) {
  return Low8(static_cast<std::uint16_t>((y / 18) * 13 + x / 15 + 32));
}

constexpr std::uint8_t SwatchColour(std::uint16_t x, std::uint16_t y) {
  return Low8(
      static_cast<std::uint16_t>(Minus16(y, 70) / 4 + 32 * (Minus16(x, kSwatchPressLeft) / 5)));
}

// (x - 197) div 5: 1 for x 203..206, up to 15 for x 272..275.
constexpr std::uint8_t WidthBarValue(std::uint16_t x) {
  return Low8(Minus16(x, 197) / 5);
}

// The menu-bar cells are numbered from the bottom row up, five to a column.
constexpr std::uint8_t MenuCell(std::uint16_t x, std::uint16_t y) {
  return Low8(static_cast<std::uint16_t>(Minus16(kMenuBarPressBottom, y) / 12 +
                                         5 * (Minus16(x, 247) / 35)));
}

constexpr bool InTablePressRegion(std::uint16_t x) {
  return x <= kTablePressRight;
}
constexpr bool InMenuBarPressRegion(std::uint16_t x, std::uint16_t y) {
  return x >= kMenuBarPressLeft && y <= kMenuBarPressBottom;
}
constexpr bool InSwatchPressRegion(std::uint16_t x, std::uint16_t y) {
  return x >= kSwatchPressLeft && y >= kSwatchPressTop;
}
constexpr bool InArrowPadPressRegion(std::uint16_t x, std::uint16_t y) {
  return y >= kArrowPadPressTop && y <= kArrowPadPressBottom && x >= kArrowPadPressLeft &&
         x <= kArrowPadPressRight;
}
constexpr bool InColourBoxPressRegion(std::uint16_t x, std::uint16_t y) {
  return y >= kColourBoxPressTop && y <= kColourBoxPressBottom && x >= kColourBoxPressLeft &&
         x <= kColourBoxPressRight;
}
constexpr bool InWidthBarPressRegion(std::uint16_t x, std::uint16_t y) {
  return y >= kWidthBarPressTop && y <= kWidthBarPressBottom && x >= kWidthBarPressLeft &&
         x <= kWidthBarPressRight;
}

}  // namespace editor
