// EBDT and EBLC: one strike at H pixels a em, every glyph its whole W x H
// cell, bit-aligned, with its own advance (image format 7, index format 1).
#include <algorithm>

#include "font_exports/sfnt_face.h"

namespace font_exports {

namespace {

constexpr std::uint32_t kVersion2 = 0x00020000;
constexpr unsigned kImageFormat = 7;  // big metrics, bit-aligned
constexpr unsigned kIndexFormat = 1;  // 32-bit offsets, one a glyph

void PutI8(Bytes& out, int value) {
  PutU8(out, static_cast<unsigned>(value) & 0xFFU);
}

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
  PutU8(out, static_cast<unsigned>(face.height));
  PutU8(out, static_cast<unsigned>(face.width));
  PutI8(out, 0);              // horiBearingX
  PutI8(out, face.baseline);  // horiBearingY
  PutU8(out, static_cast<unsigned>(glyph.advance));
  PutI8(out, -face.width / 2);  // vertBearingX
  PutI8(out, 0);
  PutU8(out, static_cast<unsigned>(face.height));  // vertAdvance
  PutBits(out, glyph.ink);
  return out;
}

void PutLineMetrics(Bytes& out, const SfntFace& face, int min_advance) {
  PutI8(out, face.baseline);
  PutI8(out, -Descent(face));
  PutU8(out, static_cast<unsigned>(face.width));  // widthMax
  PutI8(out, 1);                                  // caret slope: upright
  PutI8(out, 0);
  PutI8(out, 0);  // caretOffset
  PutI8(out, 0);  // minOriginSB
  // minAdvanceSB: advances reach 255, past what the field holds.
  PutI8(out, std::clamp(min_advance - face.width, -128, 127));
  PutI8(out, face.baseline);   // maxBeforeBL
  PutI8(out, -Descent(face));  // minAfterBL
  PutI8(out, 0);
  PutI8(out, 0);
}

}  // namespace

BitmapTables BitmapStrike(const SfntFace& face) {
  constexpr std::uint32_t kImagesStart = 4;  // after EBDT's version
  constexpr std::uint32_t kSizeTableEnd = 8 + 48;
  const auto glyphs = static_cast<unsigned>(face.glyphs.size());
  BitmapTables tables;
  PutU32(tables.ebdt, kVersion2);
  Bytes offsets;
  int min_advance = face.glyphs.empty() ? 0 : face.glyphs.front().advance;
  for (const SfntGlyph& glyph : face.glyphs) {
    PutU32(offsets, static_cast<std::uint32_t>(tables.ebdt.size() - kImagesStart));
    const Bytes image = GlyphImage(face, glyph);
    tables.ebdt.insert(tables.ebdt.end(), image.begin(), image.end());
    min_advance = std::min(min_advance, glyph.advance);
  }
  PutU32(offsets, static_cast<std::uint32_t>(tables.ebdt.size() - kImagesStart));

  Bytes index;  // the index subtable array of one range, then its subtable
  PutU16(index, 0);
  PutU16(index, glyphs - 1);
  PutU32(index, 8);  // the subtable follows this one record
  PutU16(index, kIndexFormat);
  PutU16(index, kImageFormat);
  PutU32(index, kImagesStart);
  index.insert(index.end(), offsets.begin(), offsets.end());

  Bytes& eblc = tables.eblc;
  PutU32(eblc, kVersion2);
  PutU32(eblc, 1);  // one strike
  PutU32(eblc, kSizeTableEnd);
  PutU32(eblc, static_cast<std::uint32_t>(index.size()));
  PutU32(eblc, 1);  // index subtables
  PutU32(eblc, 0);  // colorRef
  PutLineMetrics(eblc, face, min_advance);
  PutLineMetrics(eblc, face, min_advance);
  PutU16(eblc, 0);
  PutU16(eblc, glyphs - 1);
  PutU8(eblc, static_cast<unsigned>(face.height));  // ppemX
  PutU8(eblc, static_cast<unsigned>(face.height));  // ppemY
  PutU8(eblc, 1);                                   // bitDepth
  PutI8(eblc, 1);                                   // horizontal metrics
  eblc.insert(eblc.end(), index.begin(), index.end());
  return tables;
}

}  // namespace font_exports
