// What an OpenType font made from a pixel font is built of, before it is
// tables: its glyphs as ink, its metrics in whole pixels, and its names.
// The table writers of font_exports share it; nothing outside them does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "font_exports/big_endian.h"
#include "font_exports/pixel_outlines.h"
#include "font_exports/pixel_rules.h"
#include "pictures/indexed_image.h"

namespace font_exports {

// One font pixel is this many design units, and the em is H pixels, so that
// at a size of H pixels (or a whole multiple) every font pixel is a whole
// number of screen pixels.
inline constexpr int kUnitsPerPixel = 100;

struct SfntGlyph {
  std::string name;  // its post name
  int advance = 0;   // pixels
  InkCells ink;      // W x H, top row first
  // The font's palette index of each pixel, W x H: a code's own glyph only
  // (empty for .notdef and the colour layers).
  std::vector<std::uint8_t> colours;
};

// The ink's box in pixels: x from the cell's left, y up from the baseline.
struct InkBox {
  bool empty = true;
  int x_min = 0;
  int y_min = 0;
  int x_max = 0;
  int y_max = 0;
};

struct CodeGlyph {
  char32_t code_point = 0;
  std::uint16_t glyph = 0;
};

// A colour glyph: the layers drawn over one another in order, each a glyph
// of the ink of one colour and that colour's entry in the face's palette.
struct ColourLayer {
  std::uint16_t glyph = 0;
  std::uint16_t entry = 0;
};
struct ColourGlyph {
  std::uint16_t glyph = 0;
  std::vector<ColourLayer> layers;
};

struct SfntFace {
  int width = 0;
  int height = 0;
  int baseline = 0;     // rows from the top: the ascent in pixels
  std::string family;   // UTF-8
  std::string version;  // "2.0.0"
  bool monospaced = false;
  std::vector<SfntGlyph> glyphs;           // .notdef first
  std::vector<InkBox> boxes;               // one a glyph
  std::vector<CodeGlyph> code_glyphs;      // by code point
  std::vector<ColourGlyph> colour_glyphs;  // by glyph
  // The font's palette indices that the layers paint, in index order: CPAL's
  // entries.
  std::vector<std::uint8_t> palette_entries;
};

int Descent(const SfntFace& face);
InkBox InkBoxOf(const SfntFace& face, const SfntGlyph& glyph);

// The tables, each as its bytes. head's checksum adjustment is left 0 for
// the file to set.
Bytes HeadTable(const SfntFace& face, bool short_loca);
Bytes HheaTable(const SfntFace& face);
Bytes MaxpTable(const SfntFace& face, int max_points, int max_contours);
Bytes Os2Table(const SfntFace& face);
Bytes HmtxTable(const SfntFace& face);
Bytes CmapTable(const SfntFace& face);
Bytes NameTable(const SfntFace& face);
// post names the glyphs, or (for a font only FreeType-like readers take, such
// as a bitmap font) leaves them unnamed.
enum class GlyphNames { kNamed, kNone };
Bytes PostTable(const SfntFace& face, GlyphNames names);
Bytes GaspTable();

// glyf and loca of the glyphs' traced ink (short offsets where they reach),
// and the largest point and contour counts for maxp.
struct GlyphOutlines {
  Bytes glyf;
  Bytes loca;
  bool short_offsets = false;
  int max_points = 0;
  int max_contours = 0;
};
GlyphOutlines GlyfTables(const SfntFace& face);
// An empty glyf and the loca of its empty glyphs, for a font without outlines.
GlyphOutlines NoOutlines(const SfntFace& face);

// How many glyphs hmtx gives an advance: the rest repeat the last one.
std::size_t HorizontalMetricsCount(const SfntFace& face);

// COLR version 0 of the colour glyphs; CPAL of one palette, the shown
// colours of the face's palette entries.
Bytes ColrTable(const SfntFace& face);
Bytes CpalTable(const SfntFace& face, const std::vector<pictures::Colour>& shown);

// EBDT and EBLC: one strike of H pixels, in the smaller of two forms: each
// glyph its ink's box (the space its whole cell), or each its whole cell.
struct BitmapTables {
  Bytes ebdt;
  Bytes eblc;
};
BitmapTables BitmapStrike(const SfntFace& face);

struct SfntTable {
  std::string tag;
  Bytes bytes;
};
// The whole font file: the table directory (in tag order), the tables on
// four-byte boundaries with their checksums, and head's checksum adjustment.
Bytes SfntFile(std::vector<SfntTable> tables);

}  // namespace font_exports
