// COLR version 0 and CPAL: each colour glyph as layers of one colour each,
// painted in index order from one palette of the shown colours.
#include "font_exports/sfnt_face.h"

namespace font_exports {

Bytes ColrTable(const SfntFace& face) {
  constexpr unsigned kHeaderBytes = 14;
  constexpr unsigned kBaseRecordBytes = 6;
  std::size_t layer_count = 0;
  for (const ColourGlyph& glyph : face.colour_glyphs) layer_count += glyph.layers.size();
  Bytes out;
  PutU16(out, 0);
  PutU16(out, static_cast<unsigned>(face.colour_glyphs.size()));
  PutU32(out, kHeaderBytes);
  PutU32(out,
         static_cast<std::uint32_t>(kHeaderBytes + kBaseRecordBytes * face.colour_glyphs.size()));
  PutU16(out, static_cast<unsigned>(layer_count));
  unsigned first_layer = 0;
  for (const ColourGlyph& glyph : face.colour_glyphs) {
    PutU16(out, glyph.glyph);
    PutU16(out, first_layer);
    PutU16(out, static_cast<unsigned>(glyph.layers.size()));
    first_layer += static_cast<unsigned>(glyph.layers.size());
  }
  for (const ColourGlyph& glyph : face.colour_glyphs) {
    for (const ColourLayer& layer : glyph.layers) {
      PutU16(out, layer.glyph);
      PutU16(out, layer.colour);
    }
  }
  return out;
}

Bytes CpalTable(const std::vector<pictures::Colour>& colours) {
  constexpr unsigned kHeaderBytes = 14;  // one palette's first-record index included
  Bytes out;
  PutU16(out, 0);
  PutU16(out, static_cast<unsigned>(colours.size()));  // entries a palette
  PutU16(out, 1);                                      // palettes
  PutU16(out, static_cast<unsigned>(colours.size()));  // colour records
  PutU32(out, kHeaderBytes);
  PutU16(out, 0);
  for (const pictures::Colour& colour : colours) {
    PutU8(out, colour.blue);
    PutU8(out, colour.green);
    PutU8(out, colour.red);
    PutU8(out, 0xFF);
  }
  return out;
}

}  // namespace font_exports
