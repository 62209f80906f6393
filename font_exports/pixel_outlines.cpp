#include "font_exports/pixel_outlines.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace font_exports {

namespace {

// Directions in the grid, turning clockwise: up, right, down, left.
constexpr std::array<GridPoint, 4> kStep = {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
constexpr int kUp = 0;
constexpr int kRight = 1;
constexpr int kDown = 2;
constexpr int kLeft = 3;

// Which edges leave each grid corner, and which are already in a contour:
// one bit a direction.
struct EdgeGrid {
  int columns = 0;  // W + 1 corners a row
  std::vector<std::uint8_t> leaves;
  std::vector<std::uint8_t> used;
};

constexpr std::uint8_t Bit(int direction) {
  return static_cast<std::uint8_t>(1U << direction);
}

std::size_t CornerIndex(const EdgeGrid& grid, GridPoint p) {
  return static_cast<std::size_t>(p.y) * static_cast<std::size_t>(grid.columns) +
         static_cast<std::size_t>(p.x);
}

// The ink with a border of no ink round it, bottom row first, and the box of
// the ink: most colour layers are a few pixels, and only their box is looked
// at.
struct PaddedInk {
  int columns = 0;  // W + 2
  std::vector<std::uint8_t> pixels;
  int x_min = 0;
  int y_min = 0;
  int x_max = -1;  // inclusive; below x_min: no ink
  int y_max = -1;
};

PaddedInk PadInk(const InkCells& ink, int width, int height) {
  PaddedInk padded;
  padded.columns = width + 2;
  padded.pixels.resize(static_cast<std::size_t>(width + 2) * static_cast<std::size_t>(height + 2));
  padded.x_min = width;
  padded.y_min = height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (ink[static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) +
              static_cast<std::size_t>(x)] == 0) {
        continue;
      }
      padded.pixels[static_cast<std::size_t>(y + 1) * static_cast<std::size_t>(padded.columns) +
                    static_cast<std::size_t>(x + 1)] = 1;
      padded.x_min = std::min(padded.x_min, x);
      padded.y_min = std::min(padded.y_min, y);
      padded.x_max = std::max(padded.x_max, x);
      padded.y_max = std::max(padded.y_max, y);
    }
  }
  return padded;
}

// x from -1 to W, y (up) from -1 to H.
bool InkAt(const PaddedInk& ink, int x, int y_up) {
  return ink.pixels[static_cast<std::size_t>(y_up + 1) * static_cast<std::size_t>(ink.columns) +
                    static_cast<std::size_t>(x + 1)] != 0;
}

void AddEdge(EdgeGrid& grid, GridPoint from, int direction) {
  grid.leaves[CornerIndex(grid, from)] |= Bit(direction);
}

// Every pixel side between ink and no ink, directed with the ink on its right.
EdgeGrid BoundaryEdges(const PaddedInk& ink, int width, int height) {
  EdgeGrid grid;
  grid.columns = width + 1;
  grid.leaves.resize(static_cast<std::size_t>(width + 1) * static_cast<std::size_t>(height + 1));
  grid.used = grid.leaves;
  for (int y = ink.y_min; y <= ink.y_max; ++y) {
    for (int x = ink.x_min; x <= ink.x_max; ++x) {
      if (!InkAt(ink, x, y)) continue;
      if (!InkAt(ink, x - 1, y)) AddEdge(grid, {x, y}, kUp);
      if (!InkAt(ink, x, y + 1)) AddEdge(grid, {x, y + 1}, kRight);
      if (!InkAt(ink, x + 1, y)) AddEdge(grid, {x + 1, y + 1}, kDown);
      if (!InkAt(ink, x, y - 1)) AddEdge(grid, {x + 1, y}, kLeft);
    }
  }
  return grid;
}

// The edge to go on with at a corner reached going `direction`: the right
// turn first, so that where two pixels meet only at a corner the contour
// keeps to the pixel it came along and the two never cross. Each edge in
// has its own edge out, so following them closes every contour.
int NextDirection(const EdgeGrid& grid, GridPoint at, int direction) {
  const std::size_t corner = CornerIndex(grid, at);
  for (int turn : {1, 0, 3}) {
    const int next = (direction + turn) % 4;
    if ((grid.leaves[corner] & Bit(next)) != 0) return next;
  }
  return direction;  // unreachable: a corner has as many edges out as in
}

// The contour that starts with the edge leaving `start` going `direction`,
// with a point only where it turns.
Contour FollowContour(EdgeGrid& grid, GridPoint start, int direction) {
  Contour contour;
  const int first_direction = direction;
  int previous = -1;  // the direction of the edge into `at`
  GridPoint at = start;
  do {
    grid.used[CornerIndex(grid, at)] |= Bit(direction);
    if (direction != previous) contour.push_back(at);
    previous = direction;
    at = {at.x + kStep[static_cast<std::size_t>(direction)].x,
          at.y + kStep[static_cast<std::size_t>(direction)].y};
    direction = NextDirection(grid, at, direction);
  } while (at != start || direction != first_direction);
  // The start is a point only if the contour turns there.
  if (previous == first_direction) contour.erase(contour.begin());
  return contour;
}

}  // namespace

std::vector<Contour> TraceInk(const InkCells& ink, int width, int height) {
  const PaddedInk padded = PadInk(ink, width, height);
  EdgeGrid grid = BoundaryEdges(padded, width, height);
  std::vector<Contour> contours;
  for (int y = padded.y_min; y <= padded.y_max + 1; ++y) {
    for (int x = padded.x_min; x <= padded.x_max + 1; ++x) {
      const std::size_t corner = CornerIndex(grid, {x, y});
      for (int direction : {kUp, kRight, kDown, kLeft}) {
        if ((grid.leaves[corner] & ~grid.used[corner] & Bit(direction)) != 0) {
          contours.push_back(FollowContour(grid, {x, y}, direction));
        }
      }
    }
  }
  return contours;
}

}  // namespace font_exports
