#include "editor/panels.h"

#include <algorithm>
#include <array>
#include <span>

#include "editor/guides.h"
#include "editor/state.h"
#include "fonts/font.h"
#include "screen/framebuffer.h"
#include "screen/text_drawing.h"

namespace editor {

namespace {

struct TableCell {
  int x;  // the cell's top-left corner; its glyph sits one pixel right and below
  int y;
};

TableCell CellOf(std::uint8_t code) {
  const int index = code - fonts::kFirstCode;
  return {kTableCellWidth * (index % kTableColumns), kTableCellHeight * (index / kTableColumns)};
}

int GridRight() {
  return kCellSize * fonts::CurrentWidth() + kGridLeft;
}
int GridBottom() {
  return kCellSize * fonts::CurrentHeight() + kGridTop;
}

void DrawGridFrame() {
  screen::FrameRect(kGridFrameLeft, kGridFrameTop, GridRight(), GridBottom(), kMarkColour);
}

// One tick per cell boundary, one pixel outside the frame on every side.
void DrawGridTicks() {
  const int right = GridRight(), bottom = GridBottom();
  for (int i = 0; i <= fonts::CurrentWidth(); ++i) {
    screen::PutPixel(kCellSize * i + kGridLeft, kGridFrameTop - 1, kMarkColour);
    screen::PutPixel(kCellSize * i + kGridLeft, bottom + 1, kMarkColour);
  }
  for (int j = 0; j <= fonts::CurrentHeight(); ++j) {
    screen::PutPixel(kGridFrameLeft - 1, kCellSize * j + kGridTop, kMarkColour);
    screen::PutPixel(right + 1, kCellSize * j + kGridTop, kMarkColour);
  }
}

}  // namespace

void DrawCharacterTable() {
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    const TableCell cell = CellOf(static_cast<std::uint8_t>(code));
    screen::DrawGlyph(cell.x + 1, cell.y + 1, static_cast<std::uint8_t>(code));
  }
}

void FrameCharacter(std::uint8_t code, std::uint8_t colour) {
  const TableCell cell = CellOf(code);
  screen::FrameRect(cell.x, cell.y, cell.x + fonts::CurrentWidth() + 1,
                    cell.y + fonts::CurrentHeight() + 1, colour);
}

void DrawGrid() {
  DrawGridFrame();
  DrawGridTicks();
}

// Each glyph row is widened once into a screen row of 5W bytes, which then
// goes out five times.
void DrawZoomedGlyph(std::uint8_t code) {
  DrawGrid();
  const int width = fonts::CurrentWidth(), height = fonts::CurrentHeight();
  const std::span<const std::uint8_t> glyph = fonts::Glyph(fonts::CurrentFont(), code);
  if (glyph.size() < static_cast<std::size_t>(width) * height) return;
  std::array<std::uint8_t, kCellSize * fonts::kMaxWidth> screen_row{};
  const int row_bytes = std::min<int>(kCellSize * width, screen_row.size());
  for (int r = 0; r < height; ++r) {
    const auto glyph_row = glyph.subspan(static_cast<std::size_t>(r) * width, width);
    for (std::size_t c = 0; c * kCellSize < static_cast<std::size_t>(row_bytes); ++c) {
      std::fill_n(screen_row.begin() + static_cast<std::ptrdiff_t>(kCellSize * c), kCellSize,
                  glyph_row[c]);
    }
    for (int line = 0; line < kCellSize; ++line) {
      screen::PutBlock(row_bytes, 1, kGridLeft, kGridTop + kCellSize * r + line,
                       std::span<const std::uint8_t>(screen_row).first(row_bytes));
    }
  }
  DrawGuidesIfShown();
}

void RedrawGlyphs() {
  DrawZoomedGlyph(Editor().current_character);
  DrawCharacterTable();
}

void DrawWidthBar() {
  const int advance = fonts::AdvanceWidth(fonts::CurrentFont(), Editor().current_character);
  screen::FillRect(RectWidth(kWidthBar.drawn), RectHeight(kWidthBar.drawn), kWidthBar.drawn.left,
                   kWidthBar.drawn.top, kScreenBackground);
  for (int i = 0; i < std::min(advance, kWidthBarBlocks); ++i) {
    screen::FillRect(kWidthBlockWidth, RectHeight(kWidthBar.drawn),
                     kWidthBar.drawn.left + 1 + kWidthBlockStep * i, kWidthBar.drawn.top,
                     kWidthBlockColour);
  }
}

void DrawColourBox() {
  const auto& box = kColourBox.drawn;
  screen::FrameRect(box.left, box.top, box.right, box.bottom, kMarkColour);
  screen::FillRect(kColourBox.drawn.right - kColourBox.drawn.left - 1,
                   kColourBox.drawn.bottom - kColourBox.drawn.top - 1, kColourBox.drawn.left + 1,
                   kColourBox.drawn.top + 1, Editor().current_colour);
}

void DrawSwatches() {
  for (int j = 0; j < kSwatchColumns; ++j) {
    for (int k = 0; k < kSwatchRows; ++k) {
      screen::FillRect(kSwatchSize, kSwatchSize, kSwatches.drawn.left + kSwatchColumnStep * j,
                       kSwatches.drawn.top + kSwatchSize * k,
                       static_cast<std::uint8_t>(kSwatchRows * j + k));
    }
  }
}

void MarkColour(std::uint8_t colour_index, std::uint8_t marker_colour) {
  const int j = colour_index / kSwatchRows, r = colour_index % kSwatchRows;
  const int top = kSwatches.drawn.top + kSwatchSize * r, bottom = top + kSwatchSize - 1;
  const int left = kSwatches.drawn.left - 1 + kSwatchColumnStep * j;
  const int right = left + kSwatchColumnStep;
  screen::DrawLine(left, top, left, bottom, marker_colour);
  screen::DrawLine(right, top, right, bottom, marker_colour);
}

}  // namespace editor
