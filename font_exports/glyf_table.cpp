// glyf and loca: each glyph's ink traced into contours on the pixel grid,
// in design units with the baseline at y = 0, every point on the curve.
#include <algorithm>
#include <cstdlib>

#include "font_exports/sfnt_face.h"
#include "font_exports/sfnt_records.h"

namespace font_exports {

namespace {

constexpr unsigned kOnCurve = 0x01;
constexpr unsigned kXShort = 0x02;
constexpr unsigned kYShort = 0x04;
constexpr unsigned kXSameOrPositive = 0x10;
constexpr unsigned kYSameOrPositive = 0x20;

struct Deltas {
  std::vector<unsigned> flags;
  Bytes xs;
  Bytes ys;
};

// One coordinate's change in the smallest form: none, a byte and its sign, or
// a 16-bit value.
void PutDelta(int delta, unsigned short_flag, unsigned same_flag, unsigned& flag, Bytes& out) {
  if (delta == 0) {
    flag |= same_flag;
  } else if (delta > -256 && delta < 256) {
    flag |= short_flag;
    if (delta > 0) flag |= same_flag;
    PutU8(out, static_cast<unsigned>(std::abs(delta)));
  } else {
    PutI16(out, delta);
  }
}

Bytes SimpleGlyph(const std::vector<Contour>& contours, int descent, int& points) {
  int x_min = 0;
  int y_min = 0;
  int x_max = 0;
  int y_max = 0;
  bool first = true;
  Deltas deltas;
  Bytes ends;
  int last_x = 0;
  int last_y = 0;
  points = 0;
  for (const Contour& contour : contours) {
    for (const GridPoint& p : contour) {
      const int x = p.x * kUnitsPerPixel;
      const int y = (p.y - descent) * kUnitsPerPixel;
      x_min = first ? x : std::min(x_min, x);
      y_min = first ? y : std::min(y_min, y);
      x_max = first ? x : std::max(x_max, x);
      y_max = first ? y : std::max(y_max, y);
      first = false;
      unsigned flag = kOnCurve;
      PutDelta(x - last_x, kXShort, kXSameOrPositive, flag, deltas.xs);
      PutDelta(y - last_y, kYShort, kYSameOrPositive, flag, deltas.ys);
      deltas.flags.push_back(flag);
      last_x = x;
      last_y = y;
      ++points;
    }
    PutU16(ends, static_cast<unsigned>(points - 1));
  }
  Bytes out;
  PutRecord(out, GlyphHeader{.number_of_contours = I16(contours.size()),
                             .x_min = I16(x_min),
                             .y_min = I16(y_min),
                             .x_max = I16(x_max),
                             .y_max = I16(y_max)});
  out.insert(out.end(), ends.begin(), ends.end());
  PutU16(out, 0);  // no instructions: the outlines are on the pixel grid already
  for (unsigned flag : deltas.flags) PutU8(out, flag);
  out.insert(out.end(), deltas.xs.begin(), deltas.xs.end());
  out.insert(out.end(), deltas.ys.begin(), deltas.ys.end());
  while (out.size() % 2 != 0) PutU8(out, 0);  // loca's short offsets count words
  return out;
}

void PutLoca(GlyphOutlines& tables, const std::vector<std::size_t>& offsets) {
  constexpr std::size_t kShortLimit = 2 * 0xFFFF;
  tables.short_offsets = offsets.back() <= kShortLimit;
  for (const std::size_t offset : offsets) {
    if (tables.short_offsets) {
      PutU16(tables.loca, static_cast<unsigned>(offset / 2));
    } else {
      PutU32(tables.loca, static_cast<std::uint32_t>(offset));
    }
  }
}

}  // namespace

GlyphOutlines GlyfTables(const SfntFace& face) {
  GlyphOutlines tables;
  std::vector<std::size_t> offsets;
  for (const SfntGlyph& glyph : face.glyphs) {
    offsets.push_back(tables.glyf.size());
    const std::vector<Contour> contours = TraceInk(glyph.ink, face.width, face.height);
    if (contours.empty()) continue;  // an empty glyph has no data at all
    int points = 0;
    const Bytes data = SimpleGlyph(contours, Descent(face), points);
    tables.glyf.insert(tables.glyf.end(), data.begin(), data.end());
    tables.max_points = std::max(tables.max_points, points);
    tables.max_contours = std::max(tables.max_contours, static_cast<int>(contours.size()));
  }
  offsets.push_back(tables.glyf.size());
  PutLoca(tables, offsets);
  return tables;
}

GlyphOutlines NoOutlines(const SfntFace& face) {
  GlyphOutlines tables;
  PutLoca(tables, std::vector<std::size_t>(face.glyphs.size() + 1, 0));
  return tables;
}

}  // namespace font_exports
