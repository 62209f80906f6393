// picture_check WINDOW.png SCREEN.png LEFT TOP WIDTH HEIGHT RATIO
//
// Whether a shot of the window shows the 320 x 200 screen SCREEN.png as the
// picture WIDTH x HEIGHT window pixels at (LEFT, TOP), black around it:
// screen column x covering the window columns from LEFT + x * WIDTH / 320 up
// to the next one's (rounded down), and rows likewise; and whether each row
// is RATIO times as tall as a column is wide, within one window pixel.
// Prints what differs; exit status 0 when nothing does.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "tests/support/png_rgb.h"

namespace {

int Start(int origin, int size, int parts, int index) {
  return origin + static_cast<int>(static_cast<long long>(index) * size / parts);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 8) {
    std::cerr << "usage: picture_check WINDOW.png SCREEN.png LEFT TOP WIDTH HEIGHT RATIO\n";
    return 2;
  }
  const auto window_shot = test_files::ReadPngRgb(argv[1]);
  const auto screen_shot = test_files::ReadPngRgb(argv[2]);
  if (!window_shot || !screen_shot || screen_shot->width != 320 || screen_shot->height != 200) {
    std::cerr << "picture_check: cannot read the pictures\n";
    return 2;
  }
  const test_files::RgbPicture& window = *window_shot;
  const test_files::RgbPicture& screen = *screen_shot;
  const int left = std::atoi(argv[3]), top = std::atoi(argv[4]);
  const int width = std::atoi(argv[5]), height = std::atoi(argv[6]);
  const double ratio = std::atof(argv[7]);
  // The screen column of each window column and the row of each window row;
  // -1 in the border.
  std::vector<int> column_of(window.width, -1), row_of(window.height, -1);
  for (int x = 0; x < 320; ++x) {
    for (int wx = Start(left, width, 320, x); wx < Start(left, width, 320, x + 1); ++wx) {
      if (wx >= 0 && wx < window.width) column_of[wx] = x;
    }
  }
  for (int y = 0; y < 200; ++y) {
    for (int wy = Start(top, height, 200, y); wy < Start(top, height, 200, y + 1); ++wy) {
      if (wy >= 0 && wy < window.height) row_of[wy] = y;
    }
  }
  int differing = 0, uneven = 0;
  for (int wy = 0; wy < window.height; ++wy) {
    for (int wx = 0; wx < window.width; ++wx) {
      const bool inside = column_of[wx] >= 0 && row_of[wy] >= 0;
      const std::uint32_t expected = inside ? screen.At(column_of[wx], row_of[wy]) : 0;
      if (window.At(wx, wy) != expected && differing++ < 5) {
        std::cerr << "window pixel (" << wx << ", " << wy << ") differs\n";
      }
    }
  }
  const double column_width = width / 320.0;
  for (int y = 0; y < 200; ++y) {
    const int tall = Start(top, height, 200, y + 1) - Start(top, height, 200, y);
    if (std::abs(tall - ratio * column_width) > 1.0) ++uneven;
  }
  if (differing > 0) std::cerr << differing << " window pixels differ\n";
  if (uneven > 0) std::cerr << uneven << " rows are not " << ratio << " columns tall\n";
  return differing > 0 || uneven > 0 ? 1 : 0;
}
