// The sheet on the graphics screen, cut into the 20 x 7 cells of the glyph
// grid, and the font file written from the cells.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "converter/bmp_sheet.h"

namespace glyphcut {

inline constexpr int kGridColumns = 20;
inline constexpr int kGridRows = 7;
inline constexpr int kCellCount = kGridColumns * kGridRows;  // codes 32..171

// Graphics mode, the sheet's own colours programmed in one run, and the
// picture upright: its top row on screen row 0.
void ShowPicture(const Picture& picture);

// The glyph area: the 140 cells of width x height pixels taken from the
// screen, cell n = 20 * r + k from (width * k, height * r), one after another,
// each row-major.
std::vector<std::uint8_t> SliceGlyphs(int width, int height);

// The font file's bytes: width, height, 138 advance widths of `width`, then
// the first 138 cells of the glyph area.
std::vector<std::uint8_t> FontFileBytes(std::uint8_t width, std::uint8_t height,
                                        std::span<const std::uint8_t> glyph_area);

// Writes the font file completely or not at all (an older file of that name
// stays intact on failure); a failure ends the program with the run-time
// error report.
void WriteFontFile(const std::string& path, std::uint8_t width, std::uint8_t height,
                   std::span<const std::uint8_t> glyph_area);

}  // namespace glyphcut
