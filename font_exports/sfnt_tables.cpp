// The tables every OpenType font made here holds: head, hhea, maxp, OS/2,
// hmtx, cmap, name, post and gasp. Metrics are whole pixels throughout:
// hhea, OS/2's typographic and Windows metrics all say the same ascent and
// descent, so every program lays a line out H pixels high.
#include <algorithm>
#include <charconv>
#include <string_view>

#include "font_exports/sfnt_face.h"
#include "fonts/codepage.h"

namespace font_exports {

namespace {

constexpr int kUnit = kUnitsPerPixel;
constexpr std::uint32_t kVersion1 = 0x00010000;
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
  const auto [after_major, fault] = std::from_chars(version.data(), end, major);
  if (fault == std::errc() && after_major != end && *after_major == '.') {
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

Bytes HeadTable(const SfntFace& face) {
  const auto [major, minor] = MajorMinor(face.version);
  const InkBox box = FontBox(face);
  Bytes out;
  PutU16(out, 1);
  PutU16(out, 0);
  PutU32(out, static_cast<std::uint32_t>(major) << 16 |
                  static_cast<std::uint32_t>(minor * 65536 / 1000));
  PutU32(out, 0);  // checkSumAdjustment, set over the whole file
  PutU32(out, 0x5F0F3CF5);
  // The baseline at y = 0, the left side bearing point at x = 0, whole ppem.
  PutU16(out, 0x0001 | 0x0002 | 0x0008);
  PutU16(out, static_cast<unsigned>(UnitsPerEm(face)));
  PutI64(out, kFontDate);
  PutI64(out, kFontDate);
  PutI16(out, box.x_min * kUnit);
  PutI16(out, box.y_min * kUnit);
  PutI16(out, box.x_max * kUnit);
  PutI16(out, box.y_max * kUnit);
  PutU16(out, 0);                                   // macStyle: regular
  PutU16(out, static_cast<unsigned>(face.height));  // lowestRecPPEM
  PutI16(out, 2);                                   // fontDirectionHint
  PutI16(out, 1);                                   // indexToLocFormat: long offsets
  PutI16(out, 0);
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
  PutU16(out, 1);
  PutU16(out, 0);
  PutI16(out, face.baseline * kUnit);
  PutI16(out, -Descent(face) * kUnit);
  PutI16(out, 0);  // lineGap
  PutU16(out, static_cast<unsigned>(advance_max));
  PutI16(out, min_left);
  PutI16(out, min_right);
  PutI16(out, extent_max);
  PutI16(out, 1);  // caretSlopeRise: upright
  PutI16(out, 0);
  PutI16(out, 0);
  for (int i = 0; i < 5; ++i) PutI16(out, 0);  // reserved, metricDataFormat
  PutU16(out, static_cast<unsigned>(face.glyphs.size()));
  return out;
}

Bytes MaxpTable(const SfntFace& face, int max_points, int max_contours) {
  Bytes out;
  PutU32(out, kVersion1);
  PutU16(out, static_cast<unsigned>(face.glyphs.size()));
  PutU16(out, static_cast<unsigned>(max_points));
  PutU16(out, static_cast<unsigned>(max_contours));
  PutU16(out, 0);  // composite points and contours: there are no composites
  PutU16(out, 0);
  PutU16(out, 2);                              // maxZones
  for (int i = 0; i < 8; ++i) PutU16(out, 0);  // no instructions of any kind
  return out;
}

Bytes Os2Table(const SfntFace& face) {
  const int em = UnitsPerEm(face);
  const int ascent = face.baseline * kUnit;
  const int descent = Descent(face) * kUnit;
  int advance_sum = 0;
  int advances = 0;
  for (const CodeGlyph& mapped : face.code_glyphs) {
    const int advance = face.glyphs[mapped.glyph].advance;
    if (advance == 0) continue;
    advance_sum += advance * kUnit;
    ++advances;
  }
  char32_t first = 0xFFFF;
  char32_t last = 0;
  for (const CodeGlyph& mapped : face.code_glyphs) {
    first = std::min(first, mapped.code_point);
    last = std::max(last, mapped.code_point);
  }
  Bytes out;
  PutU16(out, 4);
  PutI16(out, advances == 0 ? 0 : advance_sum / advances);
  PutU16(out, 400);  // usWeightClass: regular
  PutU16(out, 5);    // usWidthClass: medium
  PutU16(out, 0);    // fsType: installable
  // Sub- and superscripts at half size, below and above the middle.
  PutI16(out, em / 2);
  PutI16(out, em / 2);
  PutI16(out, 0);
  PutI16(out, descent);
  PutI16(out, em / 2);
  PutI16(out, em / 2);
  PutI16(out, 0);
  PutI16(out, ascent / 2);
  PutI16(out, kUnit);  // strikeout: one pixel, half way up
  PutI16(out, ascent / 2 / kUnit * kUnit);
  PutI16(out, 0);  // sFamilyClass
  const std::array<unsigned, 10> panose = {2, 0, 0, face.monospaced ? 9U : 0U, 0, 0, 0, 0, 0, 0};
  for (unsigned value : panose) PutU8(out, value);
  PutU32(out, 0x7);  // Basic Latin, Latin-1 Supplement, Latin Extended-A
  PutU32(out, 0);
  PutU32(out, 0);
  PutU32(out, 0);
  PutTag(out, "NONE");
  PutU16(out, 0x0040 | 0x0080);  // REGULAR, USE_TYPO_METRICS
  PutU16(out, static_cast<unsigned>(first));
  PutU16(out, static_cast<unsigned>(last));
  PutI16(out, ascent);
  PutI16(out, -descent);
  PutI16(out, 0);
  PutU16(out, static_cast<unsigned>(ascent));
  PutU16(out, static_cast<unsigned>(descent));
  PutU32(out, 0x3);  // code pages: Latin 1, Latin 2
  PutU32(out, 0);
  auto top_of = [&face](char32_t code_point) {
    for (const CodeGlyph& mapped : face.code_glyphs) {
      if (mapped.code_point != code_point) continue;
      const InkBox& box = face.boxes[mapped.glyph];
      return box.empty ? 0 : box.y_max * kUnit;
    }
    return 0;
  };
  PutI16(out, top_of('x'));
  PutI16(out, top_of('H'));
  PutU16(out, 0);   // usDefaultChar: .notdef
  PutU16(out, 32);  // usBreakChar
  PutU16(out, 0);   // usMaxContext: no substitutions
  return out;
}

Bytes HmtxTable(const SfntFace& face) {
  Bytes out;
  for (std::size_t i = 0; i < face.glyphs.size(); ++i) {
    PutU16(out, static_cast<unsigned>(face.glyphs[i].advance * kUnit));
    // A renderer places an outline by its left side bearing: it must be xMin.
    PutI16(out, LeftBearing(face.boxes[i]));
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
  unsigned power = 1;
  unsigned log2 = 0;
  while (power * 2 <= count) {
    power *= 2;
    ++log2;
  }
  Bytes sub;
  PutU16(sub, 4);
  PutU16(sub, 16 + 8 * count);
  PutU16(sub, 0);  // language
  PutU16(sub, 2 * count);
  PutU16(sub, 2 * power);
  PutU16(sub, log2);
  PutU16(sub, 2 * count - 2 * power);
  for (const Segment& s : segments) PutU16(sub, s.end);
  PutU16(sub, 0);
  for (const Segment& s : segments) PutU16(sub, s.start);
  for (const Segment& s : segments) PutU16(sub, s.delta);
  for (std::size_t i = 0; i < segments.size(); ++i) PutU16(sub, 0);  // idRangeOffset
  Bytes out;
  PutU16(out, 0);
  PutU16(out, 2);
  // Unicode BMP and Windows Unicode BMP, both the one subtable.
  constexpr unsigned kSubtableOffset = 4 + 2 * 8;
  PutU16(out, 0);
  PutU16(out, 3);
  PutU32(out, kSubtableOffset);
  PutU16(out, 3);
  PutU16(out, 1);
  PutU32(out, kSubtableOffset);
  out.insert(out.end(), sub.begin(), sub.end());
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
  Bytes records;
  Bytes strings;
  for (const auto& [id, text] : names) {
    const Bytes encoded = Utf16Be(text);
    PutU16(records, 3);       // Windows
    PutU16(records, 1);       // Unicode BMP
    PutU16(records, 0x0409);  // English (United States)
    PutU16(records, id);
    PutU16(records, static_cast<unsigned>(encoded.size()));
    PutU16(records, static_cast<unsigned>(strings.size()));
    strings.insert(strings.end(), encoded.begin(), encoded.end());
  }
  Bytes out;
  PutU16(out, 0);
  PutU16(out, static_cast<unsigned>(names.size()));
  PutU16(out, static_cast<unsigned>(6 + records.size()));
  out.insert(out.end(), records.begin(), records.end());
  out.insert(out.end(), strings.begin(), strings.end());
  return out;
}

Bytes PostTable(const SfntFace& face) {
  Bytes out;
  PutU32(out, 0x00020000);
  PutU32(out, 0);       // italicAngle
  PutI16(out, -kUnit);  // the underline: the pixel row below the baseline
  PutI16(out, kUnit);
  PutU32(out, face.monospaced ? 1 : 0);
  for (int i = 0; i < 4; ++i) PutU32(out, 0);  // memory needs: unknown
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
  Bytes out;
  PutU16(out, 1);
  PutU16(out, 1);
  PutU16(out, 0xFFFF);
  // Grid-fitted and not smoothed at every size: the outlines are pixels.
  PutU16(out, 0x0001 | 0x0004);
  return out;
}

}  // namespace font_exports
