// The tables every OpenType font made here holds: head, hhea, maxp, OS/2,
// hmtx, cmap, name, post and gasp. Metrics are whole pixels throughout:
// hhea, OS/2's typographic and Windows metrics all say the same ascent and
// descent, so every program lays a line out H pixels high.
#include <algorithm>
#include <charconv>
#include <string_view>

#include "font_exports/sfnt_face.h"
#include "font_exports/sfnt_records.h"
#include "fonts/codepage.h"

namespace font_exports {

namespace {

constexpr int kUnit = kUnitsPerPixel;
// head's created and modified date (seconds since 1904): one fixed date, so
// that the same font always makes the same file.
constexpr std::int64_t kFontDate = 3850070400;  // 2026-01-01

int UnitsPerEm(const SfntFace& face) {
  return face.height * kUnit;
}

InkBox FontBox(const SfntFace& face) {
  InkBox all;
  for (const InkBox& box : face.boxes) {
    if (box.empty) continue;
    if (all.empty) {
      all = box;
      continue;
    }
    all.x_min = std::min(all.x_min, box.x_min);
    all.y_min = std::min(all.y_min, box.y_min);
    all.x_max = std::max(all.x_max, box.x_max);
    all.y_max = std::max(all.y_max, box.y_max);
  }
  return all;
}

// The project's "major.minor[.patch]" as major and minor.
std::pair<int, int> MajorMinor(std::string_view version) {
  int major = 0;
  int minor = 0;
  const char* end = version.data() + version.size();
  const auto [after_major, error] = std::from_chars(version.data(), end, major);
  if (error == std::errc() && after_major != end && *after_major == '.') {
    std::from_chars(after_major + 1, end, minor);
  }
  return {std::clamp(major, 0, 32767), std::clamp(minor, 0, 999)};
}

int LeftBearing(const InkBox& box) {
  return box.empty ? 0 : box.x_min * kUnit;
}

}  // namespace

int Descent(const SfntFace& face) {
  return face.height - face.baseline;
}

InkBox InkBoxOf(const SfntFace& face, const SfntGlyph& glyph) {
  InkBox box;
  for (int row = 0; row < face.height; ++row) {
    for (int x = 0; x < face.width; ++x) {
      if (glyph.ink[CellIndex(x, row, face.width)] == 0) continue;
      const int y_top = face.baseline - row;  // the pixel spans y_top - 1 .. y_top
      if (box.empty) box = {false, x, y_top - 1, x + 1, y_top};
      box.x_min = std::min(box.x_min, x);
      box.x_max = std::max(box.x_max, x + 1);
      box.y_min = std::min(box.y_min, y_top - 1);
      box.y_max = std::max(box.y_max, y_top);
    }
  }
  return box;
}

Bytes HeadTable(const SfntFace& face, bool short_loca) {
  const auto [major, minor] = MajorMinor(face.version);
  const InkBox box = FontBox(face);
  constexpr unsigned kBaselineAtZero = 0x0001;
  constexpr unsigned kLeftBearingAtZero = 0x0002;
  constexpr unsigned kWholePpem = 0x0008;
  constexpr std::int16_t kStronglyLeftToRightAndNeutrals = 2;
  constexpr std::int16_t kShortOffsets = 0;
  constexpr std::int16_t kLongOffsets = 1;
  Bytes out;
  PutRecord(out, HeadRecord{
                     .font_revision = U32(major) << 16 | U32(minor * 65536 / 1000),
                     .checksum_adjustment = 0,  // set over the whole file
                     .flags = U16(kBaselineAtZero | kLeftBearingAtZero | kWholePpem),
                     .units_per_em = U16(UnitsPerEm(face)),
                     .created = kFontDate,
                     .modified = kFontDate,
                     .x_min = I16(box.x_min * kUnit),
                     .y_min = I16(box.y_min * kUnit),
                     .x_max = I16(box.x_max * kUnit),
                     .y_max = I16(box.y_max * kUnit),
                     .mac_style = 0,  // regular
                     .lowest_rec_ppem = U16(face.height),
                     .font_direction_hint = kStronglyLeftToRightAndNeutrals,
                     .index_to_loc_format = short_loca ? kShortOffsets : kLongOffsets,
                 });
  return out;
}

Bytes HheaTable(const SfntFace& face) {
  int advance_max = 0;
  int min_left = 0;
  int min_right = 0;
  int extent_max = 0;
  bool any_ink = false;
  for (std::size_t i = 0; i < face.glyphs.size(); ++i) {
    const int advance = face.glyphs[i].advance * kUnit;
    advance_max = std::max(advance_max, advance);
    const InkBox& box = face.boxes[i];
    if (box.empty) continue;
    const int left = box.x_min * kUnit;
    const int right = advance - box.x_max * kUnit;
    min_left = any_ink ? std::min(min_left, left) : left;
    min_right = any_ink ? std::min(min_right, right) : right;
    extent_max = any_ink ? std::max(extent_max, box.x_max * kUnit) : box.x_max * kUnit;
    any_ink = true;
  }
  Bytes out;
  PutRecord(out, HheaRecord{
                     .ascender = I16(face.baseline * kUnit),
                     .descender = I16(-Descent(face) * kUnit),
                     .line_gap = 0,
                     .advance_width_max = U16(advance_max),
                     .min_left_side_bearing = I16(min_left),
                     .min_right_side_bearing = I16(min_right),
                     .x_max_extent = I16(extent_max),
                     .caret_slope_rise = 1,  // upright
                     .caret_slope_run = 0,
                     .number_of_h_metrics = U16(HorizontalMetricsCount(face)),
                 });
  return out;
}

Bytes MaxpTable(const SfntFace& face, int max_points, int max_contours) {
  // No composites and no instructions of any kind.
  Bytes out;
  PutRecord(out, MaxpRecord{.num_glyphs = U16(face.glyphs.size()),
                            .max_points = U16(max_points),
                            .max_contours = U16(max_contours),
                            .max_zones = 2});
  return out;
}

Bytes Os2Table(const SfntFace& face) {
  const int em = UnitsPerEm(face);
  const int ascent = face.baseline * kUnit;
  const int descent = Descent(face) * kUnit;
  int advance_sum = 0;
  int advances = 0;
  // Each glyph once, though two characters map to the cursor's.
  std::vector<bool> counted(face.glyphs.size());
  for (const CodeGlyph& mapped : face.code_glyphs) {
    const int advance = face.glyphs[mapped.glyph].advance;
    if (advance == 0 || counted[mapped.glyph]) continue;
    counted[mapped.glyph] = true;
    advance_sum += advance * kUnit;
    ++advances;
  }
  char32_t first = 0xFFFF;
  char32_t last = 0;
  for (const CodeGlyph& mapped : face.code_glyphs) {
    first = std::min(first, mapped.code_point);
    last = std::max(last, mapped.code_point);
  }
  auto top_of = [&face](char32_t code_point) {
    for (const CodeGlyph& mapped : face.code_glyphs) {
      if (mapped.code_point != code_point) continue;
      const InkBox& box = face.boxes[mapped.glyph];
      return box.empty ? 0 : box.y_max * kUnit;
    }
    return 0;
  };
  constexpr std::uint8_t kAnyFamily = 2;
  constexpr std::uint8_t kMonospaced = 9;
  constexpr unsigned kRegular = 0x0040;
  constexpr unsigned kUseTypoMetrics = 0x0080;
  Bytes out;
  PutRecord(out, Os2Record{
                     .x_avg_char_width = I16(advances == 0 ? 0 : advance_sum / advances),
                     .us_weight_class = 400,  // regular
                     .us_width_class = 5,     // medium
                     .fs_type = 0,            // installable
                     // Sub- and superscripts at half size, below and above the middle.
                     .y_subscript_x_size = I16(em / 2),
                     .y_subscript_y_size = I16(em / 2),
                     .y_subscript_x_offset = 0,
                     .y_subscript_y_offset = I16(descent),
                     .y_superscript_x_size = I16(em / 2),
                     .y_superscript_y_size = I16(em / 2),
                     .y_superscript_x_offset = 0,
                     .y_superscript_y_offset = I16(ascent / 2),
                     // The strikeout: one pixel, half way up.
                     .y_strikeout_size = I16(kUnit),
                     .y_strikeout_position = I16(ascent / 2 / kUnit * kUnit),
                     .s_family_class = 0,
                     .panose = {kAnyFamily, 0, 0, face.monospaced ? kMonospaced : std::uint8_t{0}},
                     .ul_unicode_range1 = 0x7,  // Basic Latin, Latin-1 Supplement, Latin Extended-A
                     .ul_unicode_range2 = 1U << (54 - 32),  // Block Elements: the full block
                     .ach_vend_id = TagOf("NONE"),
                     .fs_selection = U16(kRegular | kUseTypoMetrics),
                     .us_first_char_index = U16(first),
                     .us_last_char_index = U16(last),
                     .s_typo_ascender = I16(ascent),
                     .s_typo_descender = I16(-descent),
                     .s_typo_line_gap = 0,
                     .us_win_ascent = U16(ascent),
                     .us_win_descent = U16(descent),
                     .ul_code_page_range1 = 0x3,  // Latin 1, Latin 2
                     .sx_height = I16(top_of('x')),
                     .s_cap_height = I16(top_of('H')),
                     .us_default_char = 0,  // .notdef
                     .us_break_char = 32,
                     .us_max_context = 0,  // no substitutions
                 });
  return out;
}

std::size_t HorizontalMetricsCount(const SfntFace& face) {
  std::size_t count = face.glyphs.size();
  while (count > 1 && face.glyphs[count - 1].advance == face.glyphs[count - 2].advance) --count;
  return count;
}

Bytes HmtxTable(const SfntFace& face) {
  const std::size_t advances = HorizontalMetricsCount(face);
  Bytes out;
  // A renderer places an outline by its left side bearing: it must be xMin.
  for (std::size_t i = 0; i < face.glyphs.size(); ++i) {
    const auto lsb = I16(LeftBearing(face.boxes[i]));
    if (i < advances) {
      PutRecord(out,
                LongHorMetric{.advance_width = U16(face.glyphs[i].advance * kUnit), .lsb = lsb});
    } else {
      PutField(out, lsb);
    }
  }
  return out;
}

Bytes CmapTable(const SfntFace& face) {
  struct Segment {
    unsigned start = 0;
    unsigned end = 0;
    unsigned delta = 0;
  };
  std::vector<Segment> segments;
  for (const CodeGlyph& mapped : face.code_glyphs) {
    const auto code = static_cast<unsigned>(mapped.code_point);
    const unsigned delta = (mapped.glyph - code) & 0xFFFFU;
    if (!segments.empty() && segments.back().end + 1 == code && segments.back().delta == delta) {
      segments.back().end = code;
    } else {
      segments.push_back({code, code, delta});
    }
  }
  segments.push_back({0xFFFF, 0xFFFF, 1});  // the closing segment, to .notdef
  const auto count = static_cast<unsigned>(segments.size());
  constexpr unsigned kSegmentArrays = 4;  // ends, starts, deltas, range offsets
  constexpr std::uint16_t kUnicodePlatform = 0;
  constexpr std::uint16_t kUnicodeBmp = 3;
  constexpr std::uint16_t kWindowsPlatform = 3;
  constexpr std::uint16_t kWindowsUnicodeBmp = 1;
  constexpr std::uint32_t kSubtableOffset = WireSize<CmapHeader>() + 2 * WireSize<EncodingRecord>();
  Bytes out;
  PutRecord(out, CmapHeader{.num_tables = 2});
  // Unicode BMP and Windows Unicode BMP, both the one subtable.
  PutRecord(out, EncodingRecord{.platform_id = kUnicodePlatform,
                                .encoding_id = kUnicodeBmp,
                                .subtable_offset = kSubtableOffset});
  PutRecord(out, EncodingRecord{.platform_id = kWindowsPlatform,
                                .encoding_id = kWindowsUnicodeBmp,
                                .subtable_offset = kSubtableOffset});
  PutRecord(out, CmapFormat4Header{
                     .length = U16(WireSize<CmapFormat4Header>() + 2 + 2 * kSegmentArrays * count),
                     .seg_count_x2 = U16(2 * count),
                     .search = SearchRangeFor(count, 2)});
  for (const Segment& s : segments) PutU16(out, s.end);
  PutU16(out, 0);  // reservedPad
  for (const Segment& s : segments) PutU16(out, s.start);
  for (const Segment& s : segments) PutU16(out, s.delta);
  for (std::size_t i = 0; i < segments.size(); ++i) PutU16(out, 0);  // idRangeOffset
  return out;
}

namespace {

Bytes Utf16Be(std::string_view utf8) {
  Bytes out;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t c = fonts::DecodeUtf8(utf8, pos);
    if (c < 0x10000) {
      PutU16(out, static_cast<unsigned>(c));
    } else {
      const auto v = static_cast<unsigned>(c - 0x10000);
      PutU16(out, 0xD800 + (v >> 10));
      PutU16(out, 0xDC00 + (v & 0x3FF));
    }
  }
  return out;
}

// PostScript names are printable ASCII without spaces and the delimiters
// [](){}<>/%, at most 63 characters.
std::string PostScriptName(std::string_view family) {
  std::string name;
  for (char c : family) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 32 || u >= 127 || std::string_view("[](){}<>/%").find(c) != std::string_view::npos) {
      continue;
    }
    if (name.size() < 63) name += c;
  }
  return name.empty() ? "glyphora" : name;
}

}  // namespace

Bytes NameTable(const SfntFace& face) {
  const auto [major, minor] = MajorMinor(face.version);
  std::string minor_digits = std::to_string(minor);
  minor_digits.insert(0, 3 - minor_digits.size(), '0');
  const std::string version = "Version " + std::to_string(major) + "." + minor_digits;
  const std::vector<std::pair<unsigned, std::string>> names = {
      {1, face.family}, {2, "Regular"}, {3, face.family + ";" + face.version + ";glyphora"},
      {4, face.family}, {5, version},   {6, PostScriptName(face.family)},
  };
  constexpr std::uint16_t kWindows = 3;
  constexpr std::uint16_t kUnicodeBmp = 1;
  constexpr std::uint16_t kEnglishUnitedStates = 0x0409;
  Bytes out;
  PutRecord(out, NameHeader{.count = U16(names.size()),
                            .storage_offset = U16(WireSize<NameHeader>() +
                                                  WireSize<NameRecord>() * names.size())});
  Bytes strings;
  for (const auto& [id, text] : names) {
    const Bytes encoded = Utf16Be(text);
    PutRecord(out, NameRecord{.platform_id = kWindows,
                              .encoding_id = kUnicodeBmp,
                              .language_id = kEnglishUnitedStates,
                              .name_id = U16(id),
                              .length = U16(encoded.size()),
                              .string_offset = U16(strings.size())});
    strings.insert(strings.end(), encoded.begin(), encoded.end());
  }
  out.insert(out.end(), strings.begin(), strings.end());
  return out;
}

Bytes PostTable(const SfntFace& face, GlyphNames names) {
  constexpr std::uint32_t kWithNames = 0x00020000;
  constexpr std::uint32_t kWithoutNames = 0x00030000;
  Bytes out;
  // The underline: the pixel row below the baseline. Memory needs unknown.
  PutRecord(out, PostHeader{.version = names == GlyphNames::kNamed ? kWithNames : kWithoutNames,
                            .underline_position = I16(-kUnit),
                            .underline_thickness = I16(kUnit),
                            .is_fixed_pitch = face.monospaced ? 1U : 0U});
  if (names == GlyphNames::kNone) return out;
  PutU16(out, static_cast<unsigned>(face.glyphs.size()));
  // .notdef is the standard name 0; every other name is spelled out.
  constexpr unsigned kFirstOwnName = 258;
  unsigned own = 0;
  for (const SfntGlyph& glyph : face.glyphs) {
    PutU16(out, glyph.name == ".notdef" ? 0 : kFirstOwnName + own++);
  }
  for (const SfntGlyph& glyph : face.glyphs) {
    if (glyph.name == ".notdef") continue;
    PutU8(out, static_cast<unsigned>(glyph.name.size()));
    out.insert(out.end(), glyph.name.begin(), glyph.name.end());
  }
  return out;
}

Bytes GaspTable() {
  // Grid-fitted and not smoothed at every size: the outlines are pixels.
  constexpr unsigned kGridFit = 0x0001;
  constexpr unsigned kSymmetricGridFit = 0x0004;
  Bytes out;
  PutRecord(out, GaspHeader{.num_ranges = 1});
  PutRecord(out, GaspRange{.range_max_ppem = 0xFFFF,
                           .range_gasp_behavior = U16(kGridFit | kSymmetricGridFit)});
  return out;
}

}  // namespace font_exports
