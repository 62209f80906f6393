/*
 * Turns the emulated screen's one-byte pixels into 32-bit window pixels, scaled into a box centred
 * in the window. A caller chooses the box for its window size, builds a colour table from the DAC,
 * then converts the picture alone or together with its border. Drawing and the mapping of window
 * positions back to screen pixels share the same part arithmetic, so a position leads to the pixel
 * drawn there. Boxes may reach past the target; each conversion checks the target first and clips
 * to it.
 */
#include "platform/frame_conversion.h"

#include <algorithm>
#include <cstdint>

namespace frames {

namespace {

// Division that rounds toward minus infinity, for positions left of a border.
int FloorDiv(std::int64_t value, std::int64_t divisor) {
  const std::int64_t quotient = value / divisor;
  // C++ division rounds toward zero, so a negative remainder needs one step down: -1 / 3 gives 0,
  // and 0 * 3 > -1 makes it -1. This holds only for a positive divisor.
  return static_cast<int>(quotient * divisor > value ? quotient - 1 : quotient);
}

// value * numerator / denominator to the nearest whole number.
int RoundedRatio(int value, std::int64_t numerator, std::int64_t denominator) {
  // Adding half the denominator, with both sides doubled to stay whole, rounds halves up for
  // values that are not negative: 5 * 1 / 2 becomes (10 + 2) / 4 = 3.
  return static_cast<int>((value * numerator * 2 + denominator) / (denominator * 2));
}

// The start of part `index` of `count` equal parts spread over `size` pixels.
int PartStart(int origin, int size, int count, int index) {
  return origin + FloorDiv(static_cast<std::int64_t>(index) * size, count);
}

// The part of `count` that covers pixel `pixel` of a span of `size` from
// `origin`: the largest index whose start lies at or before it.
int PartAt(int origin, int size, int count, int pixel) {
  const std::int64_t offset = static_cast<std::int64_t>(pixel) - origin;
  // Part i starts at or before the offset when i * size < (offset + 1) * count, hence the - 1
  // before the division. With size 3 and count 2 the parts start at 0 and 1: offset 0 gives 1 / 3
  // = 0, offset 1 gives 3 / 3 = 1. The size must not be zero.
  return FloorDiv((offset + 1) * count - 1, size);
}

Letterbox Centred(int window_width, int window_height, int width, int height) {
  return {(window_width - width) / 2, (window_height - height) / 2, width, height};
}

// The largest picture of the pixel's shape in the window, each axis a whole
// number of pixels; at least one window pixel per screen column.
Letterbox LargestFit(int window_width, int window_height, PixelAspect aspect) {
  const std::int64_t shape_width = std::int64_t{pc::kScreenWidth} * aspect.columns_wide;
  const std::int64_t shape_height = std::int64_t{pc::kScreenHeight} * aspect.rows_tall;
  int width = window_width;
  int height = RoundedRatio(window_width, shape_height, shape_width);
  if (height > window_height) {
    height = window_height;
    width = std::min(window_width, RoundedRatio(window_height, shape_width, shape_height));
  }
  // In a window narrower than the screen the picture keeps its minimum width and overhangs, so
  // Centred gives a negative left. The height is worked out again to keep the shape.
  if (width < pc::kScreenWidth) {
    width = pc::kScreenWidth;
    height = RoundedRatio(width, shape_height, shape_width);
  }
  // Gives each screen row at least one window row, even where that bends the shape; TargetFits
  // refuses smaller boxes.
  height = std::max(height, static_cast<int>(pc::kScreenHeight));
  return Centred(window_width, window_height, width, height);
}

// The pixel columns of one screen row: converted[x] covers the window columns
// starts[x] .. starts[x + 1] - 1.
using ColumnStarts = std::array<int, pc::kScreenWidth + 1>;

ColumnStarts ColumnStartsOf(const Letterbox& box) {
  ColumnStarts starts{};
  // The loop runs one past the last column: that extra entry is the box's right edge, which ends
  // the last column.
  for (int x = 0; x <= pc::kScreenWidth; ++x) starts[x] = ColumnStart(box, x);
  return starts;
}

// The picture's part of one window row showing the screen row `screen_row`:
// out holds the window columns from `left`.
void ConvertRow(std::span<const std::uint8_t> screen_row, const ColourTable& colours,
                const ColumnStarts& starts, int left, std::span<std::uint32_t> out) {
  const int right = left + static_cast<int>(out.size());
  for (int x = 0; x < pc::kScreenWidth; ++x) {
    // Columns cut by the target's edges are trimmed, and those wholly outside leave from >= to and
    // are skipped.
    const int from = std::max(starts[x], left);
    const int to = std::min(starts[x + 1], right);
    if (from < to) std::fill_n(out.begin() + (from - left), to - from, colours[screen_row[x]]);
  }
}

bool TargetFits(const Letterbox& box, const PixelTarget& target) {
  if (box.width < pc::kScreenWidth || box.height < pc::kScreenHeight || target.width < 0 ||
      target.height < 0 || target.pitch < target.width) {
    return false;
  }
  // The last row needs only its width, not a full pitch: pitch 10, width 8 and height 3 need 10 *
  // 2 + 8 = 28 pixels. Height 0 is settled first, as height - 1 would wrap to a huge unsigned
  // number.
  return target.height == 0 || static_cast<std::size_t>(target.pitch) * (target.height - 1) +
                                       static_cast<std::size_t>(target.width) <=
                                   target.pixels.size();
}

// The row y counts from the target's top, not the rectangle's. subspan checks no bounds, so
// TargetFits must have passed and the rectangle must lie within the target.
std::span<std::uint32_t> PixelsOf(const PixelTarget& target, const PixelRect& rect, int y) {
  return target.pixels.subspan(static_cast<std::size_t>(y) * target.pitch + rect.left,
                               static_cast<std::size_t>(rect.width));
}

void ConvertPictureRows(std::span<const std::uint8_t, pc::kVideoBytes> video,
                        const ColourTable& colours, const Letterbox& box,
                        const PixelTarget& target) {
  const PixelRect rect = PictureRect(box, target.width, target.height);
  if (rect.width == 0) return;
  const ColumnStarts starts = ColumnStartsOf(box);
  // No screen row is -1, so the first visible row is always converted and the copy below never
  // reads above the picture.
  int previous_screen_y = -1;
  for (int y = rect.top; y < rect.top + rect.height; ++y) {
    const auto out = PixelsOf(target, rect, y);
    const int screen_y = PartAt(box.top, box.height, pc::kScreenHeight, y);
    // Window rows showing the same screen row are identical, so the finished row above is copied
    // instead of looking up its colours again.
    if (screen_y == previous_screen_y) {
      const auto above = PixelsOf(target, rect, y - 1);
      std::copy(above.begin(), above.end(), out.begin());
      continue;
    }
    ConvertRow(
        video.subspan(static_cast<std::size_t>(screen_y) * pc::kScreenWidth, pc::kScreenWidth),
        colours, starts, rect.left, out);
    previous_screen_y = screen_y;
  }
}

}  // namespace

Letterbox ChooseLetterbox(int window_width, int window_height, PixelAspect aspect) {
  const int unit_width = pc::kScreenWidth * aspect.columns_wide;
  const int unit_height = pc::kScreenHeight * aspect.rows_tall;
  // The tighter axis decides: a window 3.5 units wide and 2.2 units high gets multiple 2. Below 1
  // the whole multiple does not fit and LargestFit scales unevenly.
  const int multiple = std::min(window_width / unit_width, window_height / unit_height);
  if (multiple >= 1) {
    return Centred(window_width, window_height, unit_width * multiple, unit_height * multiple);
  }
  return LargestFit(window_width, window_height, aspect);
}

int ColumnStart(const Letterbox& box, int x) {
  return PartStart(box.left, box.width, pc::kScreenWidth, x);
}

int RowStart(const Letterbox& box, int y) {
  return PartStart(box.top, box.height, pc::kScreenHeight, y);
}

ScreenPoint ScreenPointFromWindow(const Letterbox& box, int window_x, int window_y) {
  const int x = PartAt(box.left, box.width, pc::kScreenWidth, window_x);
  const int y = PartAt(box.top, box.height, pc::kScreenHeight, window_y);
  // A position in the border gives the nearest edge pixel of the screen, so the result is always a
  // valid screen position.
  return {std::clamp(x, 0, pc::kScreenWidth - 1), std::clamp(y, 0, pc::kScreenHeight - 1)};
}

ColourTable BuildColourTable(const pc::Dac& dac, const PixelLayout& layout) {
  ColourTable table{};
  for (int pixel = 0; pixel < 256; ++pixel) {
    const auto rgb = pc::ShownColour(dac, static_cast<std::uint8_t>(pixel));
    // Shifts bind tighter than |, so each channel is moved into place before they are joined. The
    // table holds the colours as they are at this call; a later DAC change needs a new table.
    table[pixel] = static_cast<std::uint32_t>(rgb[0]) << layout.red_shift |
                   static_cast<std::uint32_t>(rgb[1]) << layout.green_shift |
                   static_cast<std::uint32_t>(rgb[2]) << layout.blue_shift | layout.alpha_mask;
  }
  return table;
}

std::uint32_t BorderPixel(const PixelLayout& layout) {
  return layout.alpha_mask;
}

PixelRect PictureRect(const Letterbox& box, int width, int height) {
  // std::clamp needs its upper bound to be no less than the lower, so negative sizes become 0
  // first.
  width = std::max(0, width);
  height = std::max(0, height);
  const int left = std::clamp(box.left, 0, width);
  // Clamping both edges, not the width, keeps the visible part right: left -5 and width 20 in a
  // target 10 wide give edges 0 and 10.
  const int right = std::clamp(box.left + box.width, 0, width);
  const int top = std::clamp(box.top, 0, height);
  const int bottom = std::clamp(box.top + box.height, 0, height);
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

std::vector<PixelRect> BorderRects(const Letterbox& box, int width, int height) {
  const PixelRect picture = PictureRect(box, width, height);
  if (picture.width == 0) {
    if (width > 0 && height > 0) return {PixelRect{0, 0, width, height}};
    return {};
  }
  const int bottom = picture.top + picture.height;
  const int right = picture.left + picture.width;
  std::vector<PixelRect> rects;
  // The top and bottom strips take the full width and the side strips only the picture's height,
  // so nothing overlaps. A 6 by 6 picture at (2, 1) in a 10 by 8 target leaves two 10 by 1 strips
  // and two 2 by 6 ones.
  for (const PixelRect rect :
       {PixelRect{0, 0, width, picture.top}, PixelRect{0, bottom, width, height - bottom},
        PixelRect{0, picture.top, picture.left, picture.height},
        PixelRect{right, picture.top, width - right, picture.height}}) {
    if (rect.width > 0 && rect.height > 0) rects.push_back(rect);
  }
  return rects;
}

bool ConvertPicture(std::span<const std::uint8_t, pc::kVideoBytes> video,
                    const ColourTable& colours, const Letterbox& box, const PixelTarget& target) {
  // A refused target is left untouched; on success the border pixels keep what they held.
  if (!TargetFits(box, target)) return false;
  ConvertPictureRows(video, colours, box, target);
  return true;
}

bool ConvertFrame(std::span<const std::uint8_t, pc::kVideoBytes> video, const ColourTable& colours,
                  const Letterbox& box, std::uint32_t border, const PixelTarget& target) {
  if (!TargetFits(box, target)) return false;
  // Border and picture together cover each target pixel within the width once; pixels between
  // width and pitch are not written.
  for (const PixelRect& rect : BorderRects(box, target.width, target.height)) {
    for (int y = rect.top; y < rect.top + rect.height; ++y) {
      const auto out = PixelsOf(target, rect, y);
      std::fill(out.begin(), out.end(), border);
    }
  }
  ConvertPictureRows(video, colours, box, target);
  return true;
}

}  // namespace frames
