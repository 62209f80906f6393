// The editor's panels: character table, zoomed grid, width bar, colour box,
// palette swatches, and the markers of the current character and colour. They
// paint in the current font (the edited font whenever they are called) and
// leave the pointer alone: callers hide and show it.
#pragma once

#include <cstdint>

namespace editor {

// Screen layout constants.
inline constexpr int kGridLeft = 202;  // cell (c, r) at (202 + 5c, 110 + 5r)
inline constexpr int kGridTop = 110;
inline constexpr int kGridFrameLeft = kGridLeft - 1;  // frame (201, 109)..(5W + 202, 5H + 110)
inline constexpr int kGridFrameTop = kGridTop - 1;
inline constexpr int kCellSize = 5;
inline constexpr int kTableColumns = 13;
inline constexpr int kTableCellWidth = 15;
inline constexpr int kTableCellHeight = 18;
inline constexpr int kWidthBarLeft = 202;
inline constexpr int kWidthBarTop = 95;
inline constexpr int kWidthBarWidth = 75;  // x 202..276
inline constexpr int kWidthBarHeight = 10;
inline constexpr int kWidthBlockWidth = 4;  // block i at x 203 + 5i
inline constexpr int kWidthBlockStep = 5;
inline constexpr int kWidthBarBlocks = 15;  // the room the bar has
inline constexpr int kColourBoxLeft = 251;  // frame (251, 73)..(272, 87)
inline constexpr int kColourBoxTop = 73;
inline constexpr int kColourBoxRight = 272;
inline constexpr int kColourBoxBottom = 87;
inline constexpr int kSwatchLeft = 280;
inline constexpr int kSwatchTop = 71;
inline constexpr int kSwatchSize = 4;
inline constexpr int kSwatchColumnStep = 5;
inline constexpr int kSwatchRows = 32;
inline constexpr int kPictureLeft = 202;
inline constexpr int kPictureTop = 74;
inline constexpr std::uint8_t kScreenBackground = 64;
inline constexpr std::uint8_t kMarkColour = 0;
inline constexpr std::uint8_t kWidthBlockColour = 9;

void DrawCharacterTable();
void FrameCharacter(std::uint8_t code, std::uint8_t colour);
void DrawGrid();
void DrawZoomedGlyph(std::uint8_t code);
// The current character's zoomed glyph and the table, after glyphs changed.
void RedrawGlyphs();
// Shows at most the bar's 15 blocks, whatever advance width a loaded font holds.
void DrawWidthBar();
void DrawColourBox();
void DrawSwatches();
void MarkColour(std::uint8_t colour_index, std::uint8_t marker_colour);

}  // namespace editor
