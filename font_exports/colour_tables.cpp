// COLR version 0 and CPAL: each colour glyph as layers of one colour each,
// painted in index order from one palette of the shown colours the layers
// use.
#include "font_exports/sfnt_face.h"
#include "font_exports/sfnt_records.h"

namespace font_exports {

Bytes ColrTable(const SfntFace& face) {
  std::size_t layer_count = 0;
  for (const ColourGlyph& glyph : face.colour_glyphs) layer_count += glyph.layers.size();
  const std::size_t base_records_at = WireSize<ColrHeader>();
  Bytes out;
  PutRecord(out,
            ColrHeader{.num_base_glyph_records = U16(face.colour_glyphs.size()),
                       .base_glyph_records_offset = U32(base_records_at),
                       .layer_records_offset = U32(base_records_at + WireSize<BaseGlyphRecord>() *
                                                                         face.colour_glyphs.size()),
                       .num_layer_records = U16(layer_count)});
  unsigned first_layer = 0;
  for (const ColourGlyph& glyph : face.colour_glyphs) {
    PutRecord(out, BaseGlyphRecord{.glyph_id = glyph.glyph,
                                   .first_layer_index = U16(first_layer),
                                   .num_layers = U16(glyph.layers.size())});
    first_layer += static_cast<unsigned>(glyph.layers.size());
  }
  for (const ColourGlyph& glyph : face.colour_glyphs) {
    for (const ColourLayer& layer : glyph.layers) {
      PutRecord(out, LayerRecord{.glyph_id = layer.glyph, .palette_index = layer.entry});
    }
  }
  return out;
}

Bytes CpalTable(const SfntFace& face, const std::vector<pictures::Colour>& shown) {
  constexpr std::uint8_t kOpaque = 0xFF;
  const std::size_t count = face.palette_entries.size();
  Bytes out;
  PutRecord(out, CpalHeader{.num_palette_entries = U16(count),
                            .num_palettes = 1,
                            .num_color_records = U16(count),
                            .color_records_array_offset = U32(WireSize<CpalHeader>()),
                            .first_color_record_index = 0});
  for (const std::uint8_t index : face.palette_entries) {
    const pictures::Colour& colour = shown.at(index);
    PutRecord(out,
              ColorRecord{
                  .blue = colour.blue, .green = colour.green, .red = colour.red, .alpha = kOpaque});
  }
  return out;
}

}  // namespace font_exports
