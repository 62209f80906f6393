// The editor's panels: character table, zoomed grid, width bar, colour box,
// palette swatches, and the markers of the current character and colour. They
// paint in the current font (the edited font whenever they are called) and
// leave the pointer alone: callers hide and show it.
#pragma once

#include <cstdint>

#include "editor/layout.h"

namespace editor {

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
