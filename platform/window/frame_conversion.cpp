/*
 * Scales the 320 by 200 screen by a whole number into a window, and maps window positions back to
 * screen pixels. ConvertFrame takes the placement from ChooseLetterbox and the ready-made window
 * pixels from BuildColourTable, walks the target row by row and has ConvertRow expand each newly
 * reached screen row. Drawing and pointing both divide through FloorDiv, so they agree on which
 * screen pixel a window pixel shows. Nothing is kept between calls: a changed DAC needs a new
 * table and a resized window a new box.
 */
#include "platform/window/frame_conversion.h"

#include <algorithm>

namespace window {

namespace {

// Division that rounds toward minus infinity, for positions left of a border.
int FloorDiv(int value, int divisor) {
  // Plain division truncates toward zero: at scale 2, position -1 would give 0 and a border pixel
  // would pass as screen column 0. Here it gives -((1 + 1) / 2) = -1.
  return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

// One window row showing the screen row `screen_row`.
void ConvertRow(std::span<const std::uint8_t> screen_row, const ColourTable& colours,
                const Letterbox& box, std::uint32_t border, std::span<std::uint32_t> out) {
  const int width = static_cast<int>(out.size());
  const int picture_end = box.left + pc::kScreenWidth * box.scale;
  // The whole picture fits across, so each colour is looked up once and written scale times.
  if (box.left >= 0 && picture_end <= width) {
    std::fill_n(out.begin(), box.left, border);
    auto next = out.begin() + box.left;
    for (const std::uint8_t pixel : screen_row) next = std::fill_n(next, box.scale, colours[pixel]);
    std::fill(next, out.end(), border);
    return;
  }
  // The picture is wider than the window: each window pixel looks up its own.
  for (int x = 0; x < width; ++x) {
    const int screen_x = FloorDiv(x - box.left, box.scale);
    const bool inside = screen_x >= 0 && screen_x < pc::kScreenWidth;
    out[x] = inside ? colours[screen_row[screen_x]] : border;
  }
}

}  // namespace

Letterbox ChooseLetterbox(int window_width, int window_height) {
  const int scale =
      std::max(1, std::min(window_width / pc::kScreenWidth, window_height / pc::kScreenHeight));
  // A 1000 by 700 window gets scale 3, left 20 and top 50; one 300 wide stays at scale 1 with left
  // -10.
  return {scale, (window_width - pc::kScreenWidth * scale) / 2,
          (window_height - pc::kScreenHeight * scale) / 2};
}

ScreenPoint ScreenPointFromWindow(const Letterbox& box, int window_x, int window_y) {
  const int x = FloorDiv(window_x - box.left, box.scale);
  const int y = FloorDiv(window_y - box.top, box.scale);
  return {std::clamp(x, 0, pc::kScreenWidth - 1), std::clamp(y, 0, pc::kScreenHeight - 1)};
}

ColourTable BuildColourTable(const pc::Dac& dac, const PixelLayout& layout) {
  ColourTable table{};
  for (int pixel = 0; pixel < 256; ++pixel) {
    const auto rgb = pc::ShownColour(dac, static_cast<std::uint8_t>(pixel));
    table[pixel] = static_cast<std::uint32_t>(rgb[0]) << layout.red_shift |
                   static_cast<std::uint32_t>(rgb[1]) << layout.green_shift |
                   static_cast<std::uint32_t>(rgb[2]) << layout.blue_shift | layout.alpha_mask;
  }
  return table;
}

std::uint32_t BorderPixel(const PixelLayout& layout) {
  return layout.alpha_mask;
}

bool ConvertFrame(std::span<const std::uint8_t, pc::kVideoBytes> video, const ColourTable& colours,
                  const Letterbox& box, std::uint32_t border, const PixelTarget& target) {
  if (box.scale < 1 || target.width < 0 || target.height < 0 || target.pitch < target.width) {
    return false;
  }
  // The last row needs only its width, not a full pitch: two rows of 3 at pitch 4 need 7 pixels.
  if (target.height > 0 && static_cast<std::size_t>(target.pitch) * (target.height - 1) +
                                   static_cast<std::size_t>(target.width) >
                               target.pixels.size()) {
    return false;
  }
  const auto row_of = [&](int y) {
    return target.pixels.subspan(static_cast<std::size_t>(y) * target.pitch, target.width);
  };
  // -1 matches no screen row, so the first picture row is converted, not copied from above.
  int previous_screen_y = -1;
  for (int y = 0; y < target.height; ++y) {
    const auto out = row_of(y);
    const int screen_y = FloorDiv(y - box.top, box.scale);
    if (screen_y < 0 || screen_y >= pc::kScreenHeight) {
      std::fill(out.begin(), out.end(), border);
      previous_screen_y = -1;
    } else if (screen_y == previous_screen_y) {
      const auto above = row_of(y - 1);
      std::copy(above.begin(), above.end(), out.begin());
    } else {
      ConvertRow(
          video.subspan(static_cast<std::size_t>(screen_y) * pc::kScreenWidth, pc::kScreenWidth),
          colours, box, border, out);
      previous_screen_y = screen_y;
    }
  }
  return true;
}

}  // namespace window
