// The screen areas that the character table and the grid cover at any glyph
// size, cleared when the edited font changes size.
#pragma once

namespace editor {

// Fills the table area (197 x 200 at (0, 0)) and the grid area (80 x 94 at
// (196, 105)) with the screen background; the pointer is the caller's.
void ClearTableAndGridAreas();

}  // namespace editor
