// The editor's screen (320 x 200) as one table: each panel's drawn rectangle
// beside the press region that answers a press on it, and the cells, steps and
// places inside them. The panels draw from these rectangles and the press
// arithmetic (editor/press_regions.h) tests against them; nothing else
// writes a screen position of the editor out again.
#pragma once

#include <cstdint>

#include "fonts/font.h"

namespace editor {

// A rectangle of screen pixels, its edges included.
struct ScreenRect {
  int left;
  int top;
  int right;
  int bottom;
};

constexpr int RectWidth(const ScreenRect& rect) {
  return rect.right - rect.left + 1;
}
constexpr int RectHeight(const ScreenRect& rect) {
  return rect.bottom - rect.top + 1;
}

// The edge of a press region that is open on that side: every 16-bit pointer
// position lies within it.
inline constexpr int kOpenEdge = 0xFFFF;

// A panel as drawn, and the pointer test of its press region. The press
// regions of the grid, the swatches and the arrow pad lie one pixel left of
// and above what is drawn.
struct Panel {
  ScreenRect drawn;
  ScreenRect press;
};

// The character table: 13 columns of 15 x 18 cells from (0, 0), frames
// included; any press left of x 195 selects.
inline constexpr Panel kCharacterTable = {{0, 0, 195, 198}, {0, 0, 194, kOpenEdge}};
inline constexpr int kTableColumns = 13;
inline constexpr int kTableCellWidth = 15;
inline constexpr int kTableCellHeight = 18;

// The menu bar: two columns of five cells of 12 rows, its lines in colour 20
// at x 248, 282 and 319 and every 12 rows from 0 to 60; the text of row i is
// drawn from (249, 12i + 1).
inline constexpr Panel kMenuBar = {{248, 0, 319, 60}, {248, 0, kOpenEdge, 59}};
inline constexpr int kMenuBarMiddle = 282;
inline constexpr int kMenuTextLeft = 249;
inline constexpr int kMenuTextTop = 1;
inline constexpr int kTextRowHeight = 12;
inline constexpr int kMenuCellRows = 5;
// The cell arithmetic counts columns of 35 from one pixel left of the bar.
inline constexpr int kMenuCellOriginX = kMenuBar.drawn.left - 1;
inline constexpr int kMenuColumnWidth = kMenuBarMiddle - kMenuCellOriginX;

// The arrow pad: the built-in picture of 26 x 13.
inline constexpr Panel kArrowPad = {{202, 74, 227, 86}, {201, 73, 226, 85}};

// The colour box: the frame and the current colour inside it.
inline constexpr Panel kColourBox = {{251, 73, 272, 87}, {252, 73, 271, 85}};

// The width bar: room for 15 blocks of 4, block i at x 203 + 5i; a press at x
// gives the advance width (x - 197) div 5.
inline constexpr Panel kWidthBar = {{202, 95, 276, 104}, {203, 94, 275, 103}};
inline constexpr int kWidthBlockWidth = 4;
inline constexpr int kWidthBlockStep = 5;
inline constexpr int kWidthBarBlocks = fonts::kMaxAdvance;  // a block a pixel of advance

// The palette swatches: 8 columns of 32 swatches of 4 x 4, a column every 5
// pixels, colour 32j + k at column j, row k. Presses below the last row count
// as row 31.
inline constexpr Panel kSwatches = {{280, 71, 318, 198}, {280, 70, kOpenEdge, kOpenEdge}};
inline constexpr int kSwatchSize = 4;
inline constexpr int kSwatchColumnStep = 5;
inline constexpr int kSwatchColumns = 8;
inline constexpr int kSwatchRows = 32;
inline constexpr int kSwatchPressBottom = kSwatches.drawn.bottom - 1;

// The editing grid: W x H cells of 5 x 5, cell (c, r) drawn at (202 + 5c,
// 110 + 5r) inside a frame one pixel out; its press region, one pixel left of
// and above the cells, is 5W x 5H from (201, 109).
inline constexpr int kGridLeft = 202;
inline constexpr int kGridTop = 110;
inline constexpr int kCellSize = 5;
inline constexpr int kGridFrameLeft = kGridLeft - 1;
inline constexpr int kGridFrameTop = kGridTop - 1;
inline constexpr int kGridPressLeft = kGridLeft - 1;
inline constexpr int kGridPressTop = kGridTop - 1;

// What a change of the glyph size clears: the table's area and the grid's
// area at the largest size.
inline constexpr ScreenRect kTableArea = {0, 0, 196, 199};
inline constexpr ScreenRect kGridArea = {196, 105, 275, 198};

// LOAD's menu opens left of the other menus, on their row.
inline constexpr int kLoadMenuLeft = 150;

// The colours of the screen.
inline constexpr std::uint8_t kScreenBackground = 64;
inline constexpr std::uint8_t kMarkColour = 0;
inline constexpr std::uint8_t kWidthBlockColour = 9;
inline constexpr std::uint8_t kMenuLineColour = 20;

}  // namespace editor
