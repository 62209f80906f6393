// The files the rows are made of: the data files the build wrote, fonts and
// palettes whose bytes can be told apart, and the font a glyph sheet gives.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "row.h"

namespace damaged {

// glyphora09's data files as the build wrote them, beside glyphora09.
const Bytes& BuiltPaletteFile();
const Bytes& BuiltDataFile();
// The interface font: the front of "glyphora.dat", 7 x 11, and glyphora's
// edited font at start-up.
Bytes InterfaceFont();

// A font of any size bytes, 140 + 138 * width * height bytes long, whose
// glyph bytes and advance widths vary from code to code.
Bytes PatternFont(int width, int height);
// size bytes that differ from the palette the editors start with.
Bytes PaletteBytes(int seed, std::size_t size = 768);

// The font glyphcut must write when it cuts the test sheet at 8 x 10.
Bytes SheetFont();
inline constexpr int kSheetFontWidth = 8;
inline constexpr int kSheetFontHeight = 10;

// What the editors' LOAD imports from `source` among `files` (written, for the
// import to read, into a directory of their own): the font's bytes.
Bytes ImportedAsLoaded(const std::vector<std::pair<std::string, Bytes>>& files,
                       const std::string& source);

// The bytes packed as one gzip member.
Bytes Gzipped(const Bytes& bytes);

Bytes Front(const Bytes& bytes, std::size_t count);
Bytes Concatenated(Bytes bytes, const Bytes& more);

}  // namespace damaged
