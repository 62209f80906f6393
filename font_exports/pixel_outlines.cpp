#include "font_exports/pixel_outlines.h"

#include <array>
#include <cstddef>

namespace font_exports {

namespace {

// Directions in the grid, turning clockwise: up, right, down, left.
constexpr std::array<GridPoint, 4> kStep = {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
constexpr int kUp = 0;
constexpr int kRight = 1;
constexpr int kDown = 2;
constexpr int kLeft = 3;

// Which edges leave each grid corner, and which are already in a contour.
struct EdgeGrid {
  int columns = 0;  // W + 1 corners a row
  std::vector<std::array<bool, 4>> leaves;
  std::vector<std::array<bool, 4>> used;
};

std::size_t CornerIndex(const EdgeGrid& grid, GridPoint p) {
  return static_cast<std::size_t>(p.y) * static_cast<std::size_t>(grid.columns) +
         static_cast<std::size_t>(p.x);
}

bool InkAt(const std::vector<bool>& ink, int width, int height, int x, int y_up) {
  if (x < 0 || x >= width || y_up < 0 || y_up >= height) return false;
  return ink[static_cast<std::size_t>(height - 1 - y_up) * static_cast<std::size_t>(width) +
             static_cast<std::size_t>(x)];
}

void AddEdge(EdgeGrid& grid, GridPoint from, int direction) {
  grid.leaves[CornerIndex(grid, from)][static_cast<std::size_t>(direction)] = true;
}

// Every pixel side between ink and no ink, directed with the ink on its right.
EdgeGrid BoundaryEdges(const std::vector<bool>& ink, int width, int height) {
  EdgeGrid grid;
  grid.columns = width + 1;
  grid.leaves.resize(static_cast<std::size_t>(width + 1) * static_cast<std::size_t>(height + 1));
  grid.used = grid.leaves;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!InkAt(ink, width, height, x, y)) continue;
      if (!InkAt(ink, width, height, x - 1, y)) AddEdge(grid, {x, y}, kUp);
      if (!InkAt(ink, width, height, x, y + 1)) AddEdge(grid, {x, y + 1}, kRight);
      if (!InkAt(ink, width, height, x + 1, y)) AddEdge(grid, {x + 1, y + 1}, kDown);
      if (!InkAt(ink, width, height, x, y - 1)) AddEdge(grid, {x + 1, y}, kLeft);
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
    if (grid.leaves[corner][static_cast<std::size_t>(next)]) return next;
  }
  return direction;  // unreachable: a corner has as many edges out as in
}

// The contour that starts with the edge leaving `start` going `direction`,
// with a point only where it turns.
Contour FollowContour(EdgeGrid& grid, GridPoint start, int direction) {
  std::vector<GridPoint> corners;
  std::vector<int> directions;
  const int first_direction = direction;
  GridPoint at = start;
  do {
    grid.used[CornerIndex(grid, at)][static_cast<std::size_t>(direction)] = true;
    corners.push_back(at);
    directions.push_back(direction);
    at = {at.x + kStep[static_cast<std::size_t>(direction)].x,
          at.y + kStep[static_cast<std::size_t>(direction)].y};
    direction = NextDirection(grid, at, direction);
  } while (at != start || direction != first_direction);
  Contour contour;
  const std::size_t count = corners.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (directions[(i + count - 1) % count] != directions[i]) contour.push_back(corners[i]);
  }
  return contour;
}

}  // namespace

std::vector<Contour> TraceInk(const std::vector<bool>& ink, int width, int height) {
  EdgeGrid grid = BoundaryEdges(ink, width, height);
  std::vector<Contour> contours;
  for (int y = 0; y <= height; ++y) {
    for (int x = 0; x <= width; ++x) {
      const std::size_t corner = CornerIndex(grid, {x, y});
      for (int direction : {kUp, kRight, kDown, kLeft}) {
        const auto d = static_cast<std::size_t>(direction);
        if (grid.leaves[corner][d] && !grid.used[corner][d]) {
          contours.push_back(FollowContour(grid, {x, y}, direction));
        }
      }
    }
  }
  return contours;
}

}  // namespace font_exports
