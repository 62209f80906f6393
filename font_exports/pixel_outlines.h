// A glyph's ink as TrueType outlines: contours along the pixels' edges.
#pragma once

#include <cstdint>
#include <vector>

namespace font_exports {

// A corner of the pixel grid: x from the cell's left, y up from its bottom.
struct GridPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const GridPoint&, const GridPoint&) = default;
};
using Contour = std::vector<GridPoint>;

// A cell's ink: W x H flags (1 ink, 0 none), row-major, top row first; bytes,
// not bits, since they are read far more often than stored.
using InkCells = std::vector<std::uint8_t>;

// The contours that enclose exactly the ink: closed, with a point at each corner and nowhere else,
// the ink always on the right, so outer contours run clockwise and holes counter-clockwise. Each
// pixel edge is used once, so no two contours overlap; pixels that touch only at a corner belong to
// different turns of the outline and share that corner point. No ink, no contours.
std::vector<Contour> TraceInk(const InkCells& ink, int width, int height);

}  // namespace font_exports
