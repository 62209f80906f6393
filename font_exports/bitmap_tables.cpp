// EBDT and EBLC: one strike at H pixels a em, every glyph its whole W x H
// cell, bit-aligned, with its own advance (image format 7, index format 1).
#include <algorithm>

#include "font_exports/sfnt_face.h"
#include "font_exports/sfnt_records.h"

namespace font_exports {

namespace {

constexpr std::uint16_t kImageFormat = 7;  // big metrics, bit-aligned
constexpr std::uint16_t kIndexFormat = 1;  // 32-bit offsets, one a glyph

// The cell's rows, bit after bit, the whole glyph padded to a byte.
void PutBits(Bytes& out, const InkCells& ink) {
  unsigned byte = 0;
  int bits = 0;
  for (std::uint8_t pixel : ink) {
    byte = byte << 1 | (pixel != 0 ? 1U : 0U);
    if (++bits == 8) {
      PutU8(out, byte);
      byte = 0;
      bits = 0;
    }
  }
  if (bits > 0) PutU8(out, byte << (8 - bits));
}

Bytes GlyphImage(const SfntFace& face, const SfntGlyph& glyph) {
  Bytes out;
  PutRecord(out, BigGlyphMetrics{.height = U8(face.height),
                                 .width = U8(face.width),
                                 .hori_bearing_x = 0,
                                 .hori_bearing_y = I8(face.baseline),
                                 .hori_advance = U8(glyph.advance),
                                 .vert_bearing_x = I8(-face.width / 2),
                                 .vert_bearing_y = 0,
                                 .vert_advance = U8(face.height)});
  PutBits(out, glyph.ink);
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

}  // namespace

BitmapTables BitmapStrike(const SfntFace& face) {
  constexpr std::uint32_t kImagesStart = WireSize<EbdtHeader>();
  constexpr std::uint32_t kSizeTableEnd = WireSize<EblcHeader>() + WireSize<BitmapSize>();
  constexpr std::int8_t kHorizontalMetrics = 1;
  const auto last_glyph = U16(face.glyphs.size() - 1);
  BitmapTables tables;
  PutRecord(tables.ebdt, EbdtHeader{});
  Bytes offsets;
  int min_advance = face.glyphs.empty() ? 0 : face.glyphs.front().advance;
  for (const SfntGlyph& glyph : face.glyphs) {
    PutU32(offsets, U32(tables.ebdt.size() - kImagesStart));
    const Bytes image = GlyphImage(face, glyph);
    tables.ebdt.insert(tables.ebdt.end(), image.begin(), image.end());
    min_advance = std::min(min_advance, glyph.advance);
  }
  PutU32(offsets, U32(tables.ebdt.size() - kImagesStart));

  Bytes index;  // the index subtable array of one range, then its subtable
  PutRecord(index, IndexSubtableRecord{.first_glyph_index = 0,
                                       .last_glyph_index = last_glyph,
                                       .index_subtable_offset = WireSize<IndexSubtableRecord>()});
  PutRecord(index, IndexSubHeader{.index_format = kIndexFormat,
                                  .image_format = kImageFormat,
                                  .image_data_offset = kImagesStart});
  index.insert(index.end(), offsets.begin(), offsets.end());

  Bytes& eblc = tables.eblc;
  PutRecord(eblc, EblcHeader{.num_sizes = 1});
  PutRecord(eblc, BitmapSize{.index_subtable_array_offset = kSizeTableEnd,
                             .index_tables_size = U32(index.size()),
                             .number_of_index_subtables = 1,
                             .color_ref = 0,
                             .hori = LineMetrics(face, min_advance),
                             .vert = LineMetrics(face, min_advance),
                             .start_glyph_index = 0,
                             .end_glyph_index = last_glyph,
                             .ppem_x = U8(face.height),
                             .ppem_y = U8(face.height),
                             .bit_depth = 1,
                             .flags = kHorizontalMetrics});
  eblc.insert(eblc.end(), index.begin(), index.end());
  return tables;
}

}  // namespace font_exports
