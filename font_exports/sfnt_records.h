// The fixed-size records of the OpenType tables written here, one struct a
// record with its fields named as OpenType names them.
// Each lists its fields once, in file order (Fields), which gives both the
// writer and the record's size on file, asserted beside it; the records are
// written field by field, never by copying a struct's memory.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "font_exports/big_endian.h"

namespace font_exports {

// A four-letter table tag or vendor code.
using Tag = std::array<std::uint8_t, 4>;
constexpr Tag TagOf(std::string_view letters) {
  Tag tag{' ', ' ', ' ', ' '};
  for (std::size_t i = 0; i < tag.size() && i < letters.size(); ++i) {
    tag[i] = static_cast<std::uint8_t>(letters[i]);
  }
  return tag;
}

template <typename Record>
concept SfntRecord = requires(const Record& record) {
  Fields(record);
};

inline void PutField(Bytes& out, std::uint8_t value) {
  PutU8(out, value);
}
inline void PutField(Bytes& out, std::int8_t value) {
  PutU8(out, static_cast<std::uint8_t>(value));
}
inline void PutField(Bytes& out, std::uint16_t value) {
  PutU16(out, value);
}
inline void PutField(Bytes& out, std::int16_t value) {
  PutI16(out, value);
}
inline void PutField(Bytes& out, std::uint32_t value) {
  PutU32(out, value);
}
inline void PutField(Bytes& out, std::int64_t value) {
  PutI64(out, value);
}
template <std::size_t N>
void PutField(Bytes& out, const std::array<std::uint8_t, N>& bytes) {
  out.insert(out.end(), bytes.begin(), bytes.end());
}
template <SfntRecord Record>
void PutField(Bytes& out, const Record& record);

// The record's length on file: its fields' widths, nested records included.
template <typename Field>
constexpr std::size_t WireSize() {
  if constexpr (SfntRecord<Field>) {
    return std::apply(
        [](const auto&... fields) {
          return (WireSize<std::remove_cvref_t<decltype(fields)>>() + ... + 0);
        },
        Fields(Field{}));
  } else {
    return sizeof(Field);
  }
}

template <SfntRecord Record>
void PutField(Bytes& out, const Record& record) {
  std::apply([&out](const auto&... fields) { (PutField(out, fields), ...); }, Fields(record));
}

// Appends the record, field after field in file order.
template <SfntRecord Record>
void PutRecord(Bytes& out, const Record& record) {
  PutField(out, record);
}

// What a binary search over count items of item_size bytes is told: the
// largest power of two not above count, times item_size; its log2; and the
// rest. The table directory (16-byte records) and cmap's segments (two bytes
// a segment) store the same three numbers.
struct SearchRange {
  std::uint16_t search_range = 0;
  std::uint16_t entry_selector = 0;
  std::uint16_t range_shift = 0;
};
SearchRange SearchRangeFor(unsigned count, unsigned item_size);

// The file's header and its table directory.
struct TableDirectoryHeader {
  std::uint32_t sfnt_version = 0;
  std::uint16_t num_tables = 0;
  SearchRange search;
};
struct TableRecord {
  Tag table_tag{};
  std::uint32_t checksum = 0;
  std::uint32_t offset = 0;
  std::uint32_t length = 0;
};
constexpr auto Fields(const SearchRange& r) {
  return std::tie(r.search_range, r.entry_selector, r.range_shift);
}
constexpr auto Fields(const TableDirectoryHeader& r) {
  return std::tie(r.sfnt_version, r.num_tables, r.search);
}
constexpr auto Fields(const TableRecord& r) {
  return std::tie(r.table_tag, r.checksum, r.offset, r.length);
}
static_assert(WireSize<TableDirectoryHeader>() == 12);
static_assert(WireSize<TableRecord>() == 16);

struct HeadRecord {
  std::uint16_t major_version = 1;
  std::uint16_t minor_version = 0;
  std::uint32_t font_revision = 0;  // Fixed 16.16
  std::uint32_t checksum_adjustment = 0;
  std::uint32_t magic_number = 0x5F0F3CF5;
  std::uint16_t flags = 0;
  std::uint16_t units_per_em = 0;
  std::int64_t created = 0;  // seconds since 1904
  std::int64_t modified = 0;
  std::int16_t x_min = 0;
  std::int16_t y_min = 0;
  std::int16_t x_max = 0;
  std::int16_t y_max = 0;
  std::uint16_t mac_style = 0;
  std::uint16_t lowest_rec_ppem = 0;
  std::int16_t font_direction_hint = 0;
  std::int16_t index_to_loc_format = 0;  // 0 short offsets, 1 long
  std::int16_t glyph_data_format = 0;
};
constexpr auto Fields(const HeadRecord& r) {
  return std::tie(r.major_version, r.minor_version, r.font_revision, r.checksum_adjustment,
                  r.magic_number, r.flags, r.units_per_em, r.created, r.modified, r.x_min, r.y_min,
                  r.x_max, r.y_max, r.mac_style, r.lowest_rec_ppem, r.font_direction_hint,
                  r.index_to_loc_format, r.glyph_data_format);
}
static_assert(WireSize<HeadRecord>() == 54);
// Where checksum_adjustment lies in head, for the file to set it.
inline constexpr std::size_t kHeadChecksumAdjustmentAt = 8;

struct HheaRecord {
  std::uint16_t major_version = 1;
  std::uint16_t minor_version = 0;
  std::int16_t ascender = 0;
  std::int16_t descender = 0;
  std::int16_t line_gap = 0;
  std::uint16_t advance_width_max = 0;
  std::int16_t min_left_side_bearing = 0;
  std::int16_t min_right_side_bearing = 0;
  std::int16_t x_max_extent = 0;
  std::int16_t caret_slope_rise = 0;
  std::int16_t caret_slope_run = 0;
  std::int16_t caret_offset = 0;
  std::array<std::uint8_t, 8> reserved{};
  std::int16_t metric_data_format = 0;
  std::uint16_t number_of_h_metrics = 0;
};
constexpr auto Fields(const HheaRecord& r) {
  return std::tie(r.major_version, r.minor_version, r.ascender, r.descender, r.line_gap,
                  r.advance_width_max, r.min_left_side_bearing, r.min_right_side_bearing,
                  r.x_max_extent, r.caret_slope_rise, r.caret_slope_run, r.caret_offset, r.reserved,
                  r.metric_data_format, r.number_of_h_metrics);
}
static_assert(WireSize<HheaRecord>() == 36);

// maxp version 1.0, for TrueType outlines.
struct MaxpRecord {
  std::uint32_t version = 0x00010000;
  std::uint16_t num_glyphs = 0;
  std::uint16_t max_points = 0;
  std::uint16_t max_contours = 0;
  std::uint16_t max_composite_points = 0;
  std::uint16_t max_composite_contours = 0;
  std::uint16_t max_zones = 0;
  std::uint16_t max_twilight_points = 0;
  std::uint16_t max_storage = 0;
  std::uint16_t max_function_defs = 0;
  std::uint16_t max_instruction_defs = 0;
  std::uint16_t max_stack_elements = 0;
  std::uint16_t max_size_of_instructions = 0;
  std::uint16_t max_component_elements = 0;
  std::uint16_t max_component_depth = 0;
};
constexpr auto Fields(const MaxpRecord& r) {
  return std::tie(r.version, r.num_glyphs, r.max_points, r.max_contours, r.max_composite_points,
                  r.max_composite_contours, r.max_zones, r.max_twilight_points, r.max_storage,
                  r.max_function_defs, r.max_instruction_defs, r.max_stack_elements,
                  r.max_size_of_instructions, r.max_component_elements, r.max_component_depth);
}
static_assert(WireSize<MaxpRecord>() == 32);

// OS/2 version 4.
struct Os2Record {
  std::uint16_t version = 4;
  std::int16_t x_avg_char_width = 0;
  std::uint16_t us_weight_class = 0;
  std::uint16_t us_width_class = 0;
  std::uint16_t fs_type = 0;
  std::int16_t y_subscript_x_size = 0;
  std::int16_t y_subscript_y_size = 0;
  std::int16_t y_subscript_x_offset = 0;
  std::int16_t y_subscript_y_offset = 0;
  std::int16_t y_superscript_x_size = 0;
  std::int16_t y_superscript_y_size = 0;
  std::int16_t y_superscript_x_offset = 0;
  std::int16_t y_superscript_y_offset = 0;
  std::int16_t y_strikeout_size = 0;
  std::int16_t y_strikeout_position = 0;
  std::int16_t s_family_class = 0;
  std::array<std::uint8_t, 10> panose{};
  std::uint32_t ul_unicode_range1 = 0;
  std::uint32_t ul_unicode_range2 = 0;
  std::uint32_t ul_unicode_range3 = 0;
  std::uint32_t ul_unicode_range4 = 0;
  Tag ach_vend_id{};
  std::uint16_t fs_selection = 0;
  std::uint16_t us_first_char_index = 0;
  std::uint16_t us_last_char_index = 0;
  std::int16_t s_typo_ascender = 0;
  std::int16_t s_typo_descender = 0;
  std::int16_t s_typo_line_gap = 0;
  std::uint16_t us_win_ascent = 0;
  std::uint16_t us_win_descent = 0;
  std::uint32_t ul_code_page_range1 = 0;
  std::uint32_t ul_code_page_range2 = 0;
  std::int16_t sx_height = 0;
  std::int16_t s_cap_height = 0;
  std::uint16_t us_default_char = 0;
  std::uint16_t us_break_char = 0;
  std::uint16_t us_max_context = 0;
};
constexpr auto Fields(const Os2Record& r) {
  return std::tie(r.version, r.x_avg_char_width, r.us_weight_class, r.us_width_class, r.fs_type,
                  r.y_subscript_x_size, r.y_subscript_y_size, r.y_subscript_x_offset,
                  r.y_subscript_y_offset, r.y_superscript_x_size, r.y_superscript_y_size,
                  r.y_superscript_x_offset, r.y_superscript_y_offset, r.y_strikeout_size,
                  r.y_strikeout_position, r.s_family_class, r.panose, r.ul_unicode_range1,
                  r.ul_unicode_range2, r.ul_unicode_range3, r.ul_unicode_range4, r.ach_vend_id,
                  r.fs_selection, r.us_first_char_index, r.us_last_char_index, r.s_typo_ascender,
                  r.s_typo_descender, r.s_typo_line_gap, r.us_win_ascent, r.us_win_descent,
                  r.ul_code_page_range1, r.ul_code_page_range2, r.sx_height, r.s_cap_height,
                  r.us_default_char, r.us_break_char, r.us_max_context);
}
static_assert(WireSize<Os2Record>() == 96);

struct LongHorMetric {
  std::uint16_t advance_width = 0;
  std::int16_t lsb = 0;
};
constexpr auto Fields(const LongHorMetric& r) {
  return std::tie(r.advance_width, r.lsb);
}
static_assert(WireSize<LongHorMetric>() == 4);

struct CmapHeader {
  std::uint16_t version = 0;
  std::uint16_t num_tables = 0;
};
struct EncodingRecord {
  std::uint16_t platform_id = 0;
  std::uint16_t encoding_id = 0;
  std::uint32_t subtable_offset = 0;
};
// The head of a format 4 subtable; its arrays follow.
struct CmapFormat4Header {
  std::uint16_t format = 4;
  std::uint16_t length = 0;
  std::uint16_t language = 0;
  std::uint16_t seg_count_x2 = 0;
  SearchRange search;
};
constexpr auto Fields(const CmapHeader& r) {
  return std::tie(r.version, r.num_tables);
}
constexpr auto Fields(const EncodingRecord& r) {
  return std::tie(r.platform_id, r.encoding_id, r.subtable_offset);
}
constexpr auto Fields(const CmapFormat4Header& r) {
  return std::tie(r.format, r.length, r.language, r.seg_count_x2, r.search);
}
static_assert(WireSize<CmapHeader>() == 4);
static_assert(WireSize<EncodingRecord>() == 8);
static_assert(WireSize<CmapFormat4Header>() == 14);

struct NameHeader {
  std::uint16_t version = 0;
  std::uint16_t count = 0;
  std::uint16_t storage_offset = 0;
};
struct NameRecord {
  std::uint16_t platform_id = 0;
  std::uint16_t encoding_id = 0;
  std::uint16_t language_id = 0;
  std::uint16_t name_id = 0;
  std::uint16_t length = 0;
  std::uint16_t string_offset = 0;
};
constexpr auto Fields(const NameHeader& r) {
  return std::tie(r.version, r.count, r.storage_offset);
}
constexpr auto Fields(const NameRecord& r) {
  return std::tie(r.platform_id, r.encoding_id, r.language_id, r.name_id, r.length,
                  r.string_offset);
}
static_assert(WireSize<NameHeader>() == 6);
static_assert(WireSize<NameRecord>() == 12);

// post's header; version 2.0's glyph names follow it.
struct PostHeader {
  std::uint32_t version = 0x00020000;
  std::uint32_t italic_angle = 0;  // Fixed 16.16
  std::int16_t underline_position = 0;
  std::int16_t underline_thickness = 0;
  std::uint32_t is_fixed_pitch = 0;
  std::uint32_t min_mem_type42 = 0;
  std::uint32_t max_mem_type42 = 0;
  std::uint32_t min_mem_type1 = 0;
  std::uint32_t max_mem_type1 = 0;
};
constexpr auto Fields(const PostHeader& r) {
  return std::tie(r.version, r.italic_angle, r.underline_position, r.underline_thickness,
                  r.is_fixed_pitch, r.min_mem_type42, r.max_mem_type42, r.min_mem_type1,
                  r.max_mem_type1);
}
static_assert(WireSize<PostHeader>() == 32);

struct GaspHeader {
  std::uint16_t version = 1;
  std::uint16_t num_ranges = 0;
};
struct GaspRange {
  std::uint16_t range_max_ppem = 0;
  std::uint16_t range_gasp_behavior = 0;
};
constexpr auto Fields(const GaspHeader& r) {
  return std::tie(r.version, r.num_ranges);
}
constexpr auto Fields(const GaspRange& r) {
  return std::tie(r.range_max_ppem, r.range_gasp_behavior);
}
static_assert(WireSize<GaspHeader>() == 4);
static_assert(WireSize<GaspRange>() == 4);

// A glyph's header in glyf; its contours follow.
struct GlyphHeader {
  std::int16_t number_of_contours = 0;
  std::int16_t x_min = 0;
  std::int16_t y_min = 0;
  std::int16_t x_max = 0;
  std::int16_t y_max = 0;
};
constexpr auto Fields(const GlyphHeader& r) {
  return std::tie(r.number_of_contours, r.x_min, r.y_min, r.x_max, r.y_max);
}
static_assert(WireSize<GlyphHeader>() == 10);

// COLR version 0.
struct ColrHeader {
  std::uint16_t version = 0;
  std::uint16_t num_base_glyph_records = 0;
  std::uint32_t base_glyph_records_offset = 0;
  std::uint32_t layer_records_offset = 0;
  std::uint16_t num_layer_records = 0;
};
struct BaseGlyphRecord {
  std::uint16_t glyph_id = 0;
  std::uint16_t first_layer_index = 0;
  std::uint16_t num_layers = 0;
};
struct LayerRecord {
  std::uint16_t glyph_id = 0;
  std::uint16_t palette_index = 0;
};
constexpr auto Fields(const ColrHeader& r) {
  return std::tie(r.version, r.num_base_glyph_records, r.base_glyph_records_offset,
                  r.layer_records_offset, r.num_layer_records);
}
constexpr auto Fields(const BaseGlyphRecord& r) {
  return std::tie(r.glyph_id, r.first_layer_index, r.num_layers);
}
constexpr auto Fields(const LayerRecord& r) {
  return std::tie(r.glyph_id, r.palette_index);
}
static_assert(WireSize<ColrHeader>() == 14);
static_assert(WireSize<BaseGlyphRecord>() == 6);
static_assert(WireSize<LayerRecord>() == 4);

// CPAL version 0 of one palette: the header, then the palette's first index.
struct CpalHeader {
  std::uint16_t version = 0;
  std::uint16_t num_palette_entries = 0;
  std::uint16_t num_palettes = 0;
  std::uint16_t num_color_records = 0;
  std::uint32_t color_records_array_offset = 0;
  std::uint16_t first_color_record_index = 0;
};
struct ColorRecord {
  std::uint8_t blue = 0;
  std::uint8_t green = 0;
  std::uint8_t red = 0;
  std::uint8_t alpha = 0;
};
constexpr auto Fields(const CpalHeader& r) {
  return std::tie(r.version, r.num_palette_entries, r.num_palettes, r.num_color_records,
                  r.color_records_array_offset, r.first_color_record_index);
}
constexpr auto Fields(const ColorRecord& r) {
  return std::tie(r.blue, r.green, r.red, r.alpha);
}
static_assert(WireSize<CpalHeader>() == 14);
static_assert(WireSize<ColorRecord>() == 4);

// EBLC and EBDT (version 2.0).
struct SbitLineMetrics {
  std::int8_t ascender = 0;
  std::int8_t descender = 0;
  std::uint8_t width_max = 0;
  std::int8_t caret_slope_numerator = 0;
  std::int8_t caret_slope_denominator = 0;
  std::int8_t caret_offset = 0;
  std::int8_t min_origin_sb = 0;
  std::int8_t min_advance_sb = 0;
  std::int8_t max_before_bl = 0;
  std::int8_t min_after_bl = 0;
  std::int8_t pad1 = 0;
  std::int8_t pad2 = 0;
};
struct BitmapSize {
  std::uint32_t index_subtable_array_offset = 0;
  std::uint32_t index_tables_size = 0;
  std::uint32_t number_of_index_subtables = 0;
  std::uint32_t color_ref = 0;
  SbitLineMetrics hori;
  SbitLineMetrics vert;
  std::uint16_t start_glyph_index = 0;
  std::uint16_t end_glyph_index = 0;
  std::uint8_t ppem_x = 0;
  std::uint8_t ppem_y = 0;
  std::uint8_t bit_depth = 0;
  std::int8_t flags = 0;
};
struct EblcHeader {
  std::uint16_t major_version = 2;
  std::uint16_t minor_version = 0;
  std::uint32_t num_sizes = 0;
};
struct IndexSubtableRecord {
  std::uint16_t first_glyph_index = 0;
  std::uint16_t last_glyph_index = 0;
  std::uint32_t index_subtable_offset = 0;  // from the array's start
};
struct IndexSubHeader {
  std::uint16_t index_format = 0;
  std::uint16_t image_format = 0;
  std::uint32_t image_data_offset = 0;  // in EBDT
};
struct EbdtHeader {
  std::uint16_t major_version = 2;
  std::uint16_t minor_version = 0;
};
struct BigGlyphMetrics {
  std::uint8_t height = 0;
  std::uint8_t width = 0;
  std::int8_t hori_bearing_x = 0;
  std::int8_t hori_bearing_y = 0;
  std::uint8_t hori_advance = 0;
  std::int8_t vert_bearing_x = 0;
  std::int8_t vert_bearing_y = 0;
  std::uint8_t vert_advance = 0;
};
struct SmallGlyphMetrics {
  std::uint8_t height = 0;
  std::uint8_t width = 0;
  std::int8_t bearing_x = 0;
  std::int8_t bearing_y = 0;
  std::uint8_t advance = 0;
};
constexpr auto Fields(const SbitLineMetrics& r) {
  return std::tie(r.ascender, r.descender, r.width_max, r.caret_slope_numerator,
                  r.caret_slope_denominator, r.caret_offset, r.min_origin_sb, r.min_advance_sb,
                  r.max_before_bl, r.min_after_bl, r.pad1, r.pad2);
}
constexpr auto Fields(const BitmapSize& r) {
  return std::tie(r.index_subtable_array_offset, r.index_tables_size, r.number_of_index_subtables,
                  r.color_ref, r.hori, r.vert, r.start_glyph_index, r.end_glyph_index, r.ppem_x,
                  r.ppem_y, r.bit_depth, r.flags);
}
constexpr auto Fields(const EblcHeader& r) {
  return std::tie(r.major_version, r.minor_version, r.num_sizes);
}
constexpr auto Fields(const IndexSubtableRecord& r) {
  return std::tie(r.first_glyph_index, r.last_glyph_index, r.index_subtable_offset);
}
constexpr auto Fields(const IndexSubHeader& r) {
  return std::tie(r.index_format, r.image_format, r.image_data_offset);
}
constexpr auto Fields(const EbdtHeader& r) {
  return std::tie(r.major_version, r.minor_version);
}
constexpr auto Fields(const BigGlyphMetrics& r) {
  return std::tie(r.height, r.width, r.hori_bearing_x, r.hori_bearing_y, r.hori_advance,
                  r.vert_bearing_x, r.vert_bearing_y, r.vert_advance);
}
constexpr auto Fields(const SmallGlyphMetrics& r) {
  return std::tie(r.height, r.width, r.bearing_x, r.bearing_y, r.advance);
}
static_assert(WireSize<SbitLineMetrics>() == 12);
static_assert(WireSize<BitmapSize>() == 48);
static_assert(WireSize<EblcHeader>() == 8);
static_assert(WireSize<IndexSubtableRecord>() == 8);
static_assert(WireSize<IndexSubHeader>() == 8);
static_assert(WireSize<EbdtHeader>() == 4);
static_assert(WireSize<BigGlyphMetrics>() == 8);
static_assert(WireSize<SmallGlyphMetrics>() == 5);

// Narrowing for the fields of the records above: the values are bounded by
// the font's limits (a glyph of at most 14 x 17 pixels, 100 units a pixel),
// well inside every field.
constexpr std::uint8_t U8(auto value) {
  return static_cast<std::uint8_t>(value);
}
constexpr std::int8_t I8(auto value) {
  return static_cast<std::int8_t>(value);
}
constexpr std::uint16_t U16(auto value) {
  return static_cast<std::uint16_t>(value);
}
constexpr std::int16_t I16(auto value) {
  return static_cast<std::int16_t>(value);
}
constexpr std::uint32_t U32(auto value) {
  return static_cast<std::uint32_t>(value);
}

}  // namespace font_exports
