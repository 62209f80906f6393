// EBDT and EBLC: one strike at H pixels a em in the smallest of the forms
// FreeType reads. Each glyph is its ink's box but the space, which holds the
// whole cell (or every glyph its whole cell, where that is smaller in all),
// bit-aligned; a run of glyphs with the same metrics
// shares them (index format 2, image format 5), the others carry their own
// (index format 3, image format 2).
#include <algorithm>

#include "font_exports/sfnt_face.h"
#include "font_exports/sfnt_records.h"

namespace font_exports {

namespace {

constexpr std::uint16_t kIndexOffsets16 = 3;     // 16-bit offsets, one a glyph
constexpr std::uint16_t kIndexSameSize = 2;      // one image size and metrics for all
constexpr std::uint16_t kImageSmallMetrics = 2;  // small metrics, bit-aligned
constexpr std::uint16_t kImageBitsOnly = 5;      // bit-aligned, metrics in EBLC
// A run of glyphs of the same metrics shares them from this length on: below
// it the run's index subtable costs more than the metrics it saves.
constexpr std::size_t kShortestSharedRun = 7;

struct StrikeGlyph {
  SmallGlyphMetrics metrics;
  Bytes bits;  // the rows of the box, bit after bit, padded to a byte
};

bool operator==(const SmallGlyphMetrics& a, const SmallGlyphMetrics& b) {
  return a.height == b.height && a.width == b.width && a.bearing_x == b.bearing_x &&
         a.bearing_y == b.bearing_y && a.advance == b.advance;
}

// The ink of rows top.., columns left.. of the glyph's cell, w x h of them.
Bytes BoxBits(const SfntFace& face, const SfntGlyph& glyph, int left, int top, int width,
              int height) {
  Bytes out;
  unsigned byte = 0;
  int bits = 0;
  for (int row = top; row < top + height; ++row) {
    for (int x = left; x < left + width; ++x) {
      byte = byte << 1 | (glyph.ink[CellIndex(x, row, face.width)] != 0 ? 1U : 0U);
      if (++bits == 8) {
        PutU8(out, byte);
        byte = 0;
        bits = 0;
      }
    }
  }
  if (bits > 0) PutU8(out, byte << (8 - bits));
  return out;
}

StrikeGlyph WholeCell(const SfntFace& face, const SfntGlyph& glyph) {
  return {.metrics = {.height = U8(face.height),
                      .width = U8(face.width),
                      .bearing_x = 0,
                      .bearing_y = I8(face.baseline),
                      .advance = U8(glyph.advance)},
          .bits = BoxBits(face, glyph, 0, 0, face.width, face.height)};
}

// An empty glyph is a box of nothing at the pen.
StrikeGlyph InkOnly(const SfntFace& face, const SfntGlyph& glyph, const InkBox& box) {
  if (box.empty) return {.metrics = {.advance = U8(glyph.advance)}, .bits = {}};
  const int width = box.x_max - box.x_min;
  const int height = box.y_max - box.y_min;
  return {.metrics = {.height = U8(height),
                      .width = U8(width),
                      .bearing_x = I8(box.x_min),
                      .bearing_y = I8(box.y_max),
                      .advance = U8(glyph.advance)},
          .bits = BoxBits(face, glyph, box.x_min, face.baseline - box.y_max, width, height)};
}

BigGlyphMetrics BigMetrics(const SfntFace& face, const SmallGlyphMetrics& small) {
  return {.height = small.height,
          .width = small.width,
          .hori_bearing_x = small.bearing_x,
          .hori_bearing_y = small.bearing_y,
          .hori_advance = small.advance,
          .vert_bearing_x = I8(-small.width / 2),
          .vert_bearing_y = 0,
          .vert_advance = U8(face.height)};
}

// Where each run of glyphs ends that one index subtable holds, and whether
// its glyphs share their metrics.
struct Run {
  std::size_t first = 0;
  std::size_t end = 0;
  bool shared = false;
};

std::vector<Run> ChooseRuns(const std::vector<StrikeGlyph>& glyphs) {
  std::vector<Run> runs;
  std::size_t first = 0;
  while (first < glyphs.size()) {
    std::size_t end = first + 1;
    while (end < glyphs.size() && glyphs[end].metrics == glyphs[first].metrics) ++end;
    // A run whose images are empty is left to carry metrics: FreeType takes
    // an image of no bytes for a glyph that is missing.
    const bool shared = end - first >= kShortestSharedRun && !glyphs[first].bits.empty();
    if (!shared && !runs.empty() && !runs.back().shared) {
      runs.back().end = end;
    } else {
      runs.push_back({first, end, shared});
    }
    first = end;
  }
  return runs;
}

// One index subtable and its images, which are appended to ebdt.
Bytes IndexSubtable(const SfntFace& face, const std::vector<StrikeGlyph>& glyphs, const Run& run,
                    Bytes& ebdt) {
  Bytes out;
  const auto images_at = U32(ebdt.size());
  if (run.shared) {
    PutRecord(out, IndexSubHeader{.index_format = kIndexSameSize,
                                  .image_format = kImageBitsOnly,
                                  .image_data_offset = images_at});
    PutU32(out, U32(glyphs[run.first].bits.size()));  // imageSize
    PutRecord(out, BigMetrics(face, glyphs[run.first].metrics));
    for (std::size_t i = run.first; i < run.end; ++i) {
      ebdt.insert(ebdt.end(), glyphs[i].bits.begin(), glyphs[i].bits.end());
    }
    return out;
  }
  PutRecord(out, IndexSubHeader{.index_format = kIndexOffsets16,
                                .image_format = kImageSmallMetrics,
                                .image_data_offset = images_at});
  for (std::size_t i = run.first; i < run.end; ++i) {
    PutU16(out, U16(ebdt.size() - images_at));
    PutRecord(ebdt, glyphs[i].metrics);
    ebdt.insert(ebdt.end(), glyphs[i].bits.begin(), glyphs[i].bits.end());
  }
  PutU16(out, U16(ebdt.size() - images_at));
  out.resize((out.size() + 3) / 4 * 4, 0);  // subtables start on four-byte boundaries
  return out;
}

SbitLineMetrics LineMetrics(const SfntFace& face, int min_advance) {
  return {.ascender = I8(face.baseline),
          .descender = I8(-Descent(face)),
          .width_max = U8(face.width),
          .caret_slope_numerator = 1,  // upright
          .caret_slope_denominator = 0,
          .caret_offset = 0,
          .min_origin_sb = 0,
          // Advances reach 255, past what the field holds.
          .min_advance_sb = I8(std::clamp(min_advance - face.width, -128, 127)),
          .max_before_bl = I8(face.baseline),
          .min_after_bl = I8(-Descent(face))};
}

BitmapTables StrikeOf(const SfntFace& face, const std::vector<StrikeGlyph>& glyphs) {
  constexpr std::uint32_t kSizeTableEnd = WireSize<EblcHeader>() + WireSize<BitmapSize>();
  constexpr std::int8_t kHorizontalMetrics = 1;
  const std::vector<Run> runs = ChooseRuns(glyphs);
  BitmapTables tables;
  PutRecord(tables.ebdt, EbdtHeader{});
  Bytes records;  // the index subtable array, then the subtables
  Bytes subtables;
  const std::size_t array_size = WireSize<IndexSubtableRecord>() * runs.size();
  for (const Run& run : runs) {
    PutRecord(records,
              IndexSubtableRecord{.first_glyph_index = U16(run.first),
                                  .last_glyph_index = U16(run.end - 1),
                                  .index_subtable_offset = U32(array_size + subtables.size())});
    const Bytes subtable = IndexSubtable(face, glyphs, run, tables.ebdt);
    subtables.insert(subtables.end(), subtable.begin(), subtable.end());
  }
  int min_advance = glyphs.empty() ? 0 : glyphs.front().metrics.advance;
  for (const StrikeGlyph& glyph : glyphs)
    min_advance = std::min<int>(min_advance, glyph.metrics.advance);

  Bytes& eblc = tables.eblc;
  PutRecord(eblc, EblcHeader{.num_sizes = 1});
  PutRecord(eblc, BitmapSize{.index_subtable_array_offset = kSizeTableEnd,
                             .index_tables_size = U32(records.size() + subtables.size()),
                             .number_of_index_subtables = U32(runs.size()),
                             .color_ref = 0,
                             .hori = LineMetrics(face, min_advance),
                             .vert = LineMetrics(face, min_advance),
                             .start_glyph_index = 0,
                             .end_glyph_index = U16(glyphs.size() - 1),
                             .ppem_x = U8(face.height),
                             .ppem_y = U8(face.height),
                             .bit_depth = 1,
                             .flags = kHorizontalMetrics});
  eblc.insert(eblc.end(), records.begin(), records.end());
  eblc.insert(eblc.end(), subtables.begin(), subtables.end());
  return tables;
}

}  // namespace

BitmapTables BitmapStrike(const SfntFace& face) {
  // The space keeps its whole cell in either form: a reader that takes the
  // cell from the glyphs' bitmaps (as glyphkit import does) finds it there,
  // blank columns and rows included.
  std::size_t space = face.glyphs.size();
  for (const CodeGlyph& mapped : face.code_glyphs) {
    if (mapped.code_point == U' ') space = mapped.glyph;
  }
  std::vector<StrikeGlyph> ink_only;
  std::vector<StrikeGlyph> whole;
  for (std::size_t i = 0; i < face.glyphs.size(); ++i) {
    whole.push_back(WholeCell(face, face.glyphs[i]));
    ink_only.push_back(i == space ? whole.back() : InkOnly(face, face.glyphs[i], face.boxes[i]));
  }
  BitmapTables boxes = StrikeOf(face, ink_only);
  BitmapTables cells = StrikeOf(face, whole);
  const auto size = [](const BitmapTables& t) { return t.ebdt.size() + t.eblc.size(); };
  return size(cells) < size(boxes) ? cells : boxes;
}

}  // namespace font_exports
