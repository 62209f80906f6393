// The sheet on the graphics screen, cut into the 20 x 7 cells of the glyph
// grid, and the font file written from the cells.
#pragma once

#include <cstdint>
#include <string>

#include "fonts/font.h"
#include "pictures/indexed_image.h"

namespace glyphcut {

// Graphics mode, the sheet's own colours programmed in one run (entries it
// lacks black), and the picture upright: its top row on screen row 0.
void ShowPicture(const pictures::IndexedImage& picture);

// Writes the font file completely or not at all (an older file of that name
// stays intact on failure); a failure ends the program with the run-time
// error report.
void SaveNewFont(const std::string& path, const fonts::Font& font);

}  // namespace glyphcut
