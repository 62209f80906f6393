// The traced outlines enclose exactly the ink: every contour closed, axis-
// aligned, a point only where it turns, the ink on its right.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "font_exports/pixel_outlines.h"

namespace {

using font_exports::Contour;
using font_exports::GridPoint;

struct Mask {
  int width = 0;
  int height = 0;
  font_exports::InkCells ink;
};

// Rows of '#' (ink) and '.', top row first.
Mask MaskOf(const std::vector<std::string>& rows) {
  Mask mask{static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), {}};
  for (const std::string& row : rows) {
    for (char c : row) mask.ink.push_back(c == '#' ? 1 : 0);
  }
  return mask;
}

// Twice the signed area: positive for a contour that runs counter-clockwise.
long TwiceArea(const Contour& contour) {
  long sum = 0;
  for (std::size_t i = 0; i < contour.size(); ++i) {
    const GridPoint a = contour[i];
    const GridPoint b = contour[(i + 1) % contour.size()];
    sum += static_cast<long>(a.x) * b.y - static_cast<long>(b.x) * a.y;
  }
  return sum;
}

// The non-zero winding number of the contours round the point (x, y).
int Winding(const std::vector<Contour>& contours, double x, double y) {
  int winding = 0;
  for (const Contour& contour : contours) {
    for (std::size_t i = 0; i < contour.size(); ++i) {
      const GridPoint a = contour[i];
      const GridPoint b = contour[(i + 1) % contour.size()];
      if (a.x != b.x || a.x < x) continue;  // vertical edges right of the point only
      if (a.y <= y && b.y > y) ++winding;
      if (b.y <= y && a.y > y) --winding;
    }
  }
  return winding;
}

// Every property a renderer relies on; the ink is what a non-zero fill of the
// contours covers, the outer turns clockwise (winding -1 inside).
void ExpectOutlinesOf(const Mask& mask, const std::vector<Contour>& contours) {
  long area = 0;
  for (const Contour& contour : contours) {
    ASSERT_GE(contour.size(), 4U);
    for (std::size_t i = 0; i < contour.size(); ++i) {
      const GridPoint a = contour[i];
      const GridPoint b = contour[(i + 1) % contour.size()];
      const GridPoint c = contour[(i + 2) % contour.size()];
      EXPECT_TRUE((a.x == b.x) != (a.y == b.y)) << "a segment of length 0 or slanted";
      EXPECT_FALSE((a.x == b.x && b.x == c.x) || (a.y == b.y && b.y == c.y))
          << "a point where the contour does not turn";
      EXPECT_TRUE(a.x >= 0 && a.x <= mask.width && a.y >= 0 && a.y <= mask.height);
    }
    area += TwiceArea(contour);
  }
  long ink = 0;
  for (int row = 0; row < mask.height; ++row) {
    for (int x = 0; x < mask.width; ++x) {
      const bool inked =
          mask.ink[static_cast<std::size_t>(row) * static_cast<std::size_t>(mask.width) +
                   static_cast<std::size_t>(x)] != 0;
      ink += inked ? 1 : 0;
      EXPECT_EQ(Winding(contours, x + 0.5, mask.height - row - 0.5), inked ? -1 : 0)
          << "pixel " << x << ", row " << row;
    }
  }
  EXPECT_EQ(area, -2 * ink) << "clockwise outer contours, counter-clockwise holes";
}

struct Case {
  const char* what;
  std::vector<std::string> rows;
  std::size_t contours;
  std::size_t points;
};

TEST(TraceInk, TracesShapesWithTheFewestPoints) {
  const Case cases[] = {
      {"no ink", {"...", "..."}, 0, 0},
      {"one pixel", {"...", ".#."}, 1, 4},
      {"a bar", {"###"}, 1, 4},
      {"an L", {"#..", "#..", "###"}, 1, 6},
      {"a ring: an outer contour and a hole", {"###", "#.#", "###"}, 2, 8},
      {"pixels meeting at a corner: two contours", {"#.", ".#"}, 2, 8},
      {"the other diagonal", {".#", "#."}, 2, 8},
      {"a hole meeting the outside at a corner: one contour", {"##.", "#.#", "###"}, 1, 10},
      {"a whole cell", {"##", "##"}, 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Mask mask = MaskOf(c.rows);
    const std::vector<Contour> contours = font_exports::TraceInk(mask.ink, mask.width, mask.height);
    EXPECT_EQ(contours.size(), c.contours);
    std::size_t points = 0;
    for (const Contour& contour : contours) points += contour.size();
    EXPECT_EQ(points, c.points);
    ExpectOutlinesOf(mask, contours);
  }
}

TEST(TraceInk, OutlinesEnclosePreciselyTheInkOfAnyGlyph) {
  std::mt19937 random(20);
  for (int round = 0; round < 400; ++round) {
    Mask mask{1 + round % 14, 1 + round % 17, {}};
    std::bernoulli_distribution inked(0.2 + 0.6 * (round % 5) / 4.0);
    for (int i = 0; i < mask.width * mask.height; ++i) mask.ink.push_back(inked(random) ? 1 : 0);
    SCOPED_TRACE("round " + std::to_string(round));
    ExpectOutlinesOf(mask, font_exports::TraceInk(mask.ink, mask.width, mask.height));
  }
}

}  // namespace
