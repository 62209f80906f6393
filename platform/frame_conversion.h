// How the PCs turn the machine's screen into window pixels: the
// picture's place and size in a window, for square or 4:3 pixels; the way
// back from a window pixel to a screen pixel; and the conversion of the
// framebuffer through the DAC into 32-bit window pixels. Pure functions: no
// window is needed.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/devices.h"

namespace frames {

// The shape of one screen pixel: a row is rows_tall / columns_wide times as
// tall as a column is wide. Square pixels are 1 / 1; a VGA monitor showed the
// 320 x 200 mode 4:3, each row 6 / 5 as tall as a pixel is wide.
struct PixelAspect {
  int rows_tall = 1;
  int columns_wide = 1;
};
inline constexpr PixelAspect kSquarePixels{1, 1};
inline constexpr PixelAspect kFourThreePixels{6, 5};

// The height of the whole picture, `width` window pixels wide, in pixels of
// that shape (4:3 for kFourThreePixels): rounded down.
constexpr int PictureHeightAt(int width, PixelAspect aspect) {
  return width * pc::kScreenHeight * aspect.rows_tall / (pc::kScreenWidth * aspect.columns_wide);
}

// Where the scaled screen lies in a window: `width` x `height` window pixels
// from (left, top). Screen column x covers the window columns
// ColumnStart(x) .. ColumnStart(x + 1) - 1, and rows likewise, so where the
// size is not a whole multiple of the screen's the wider columns and taller
// rows are spread evenly: each is as large as or one pixel larger than its
// neighbours, and none is dropped. left and top are negative only in a
// window smaller than the picture, which is then cut on both sides.
struct Letterbox {
  int left = 0;
  int top = 0;
  int width = pc::kScreenWidth;
  int height = pc::kScreenHeight;
  bool operator==(const Letterbox&) const = default;
};

// The picture of the screen in a window, centred, the rest black border.
// Whole multiples of the pixel's shape where the window allows one (square
// pixels: the largest integer scale; 4:3: 5 x 6, 10 x 12, ...); otherwise the
// largest picture of the pixel's shape that fits, each axis a whole number of
// window pixels. Never smaller than one window pixel per screen column.
Letterbox ChooseLetterbox(int window_width, int window_height, PixelAspect aspect = kSquarePixels);

// The first window column of screen column x (0..320; 320 gives the end).
int ColumnStart(const Letterbox& box, int x);
// The first window row of screen row y (0..200; 200 gives the end).
int RowStart(const Letterbox& box, int y);

struct ScreenPoint {
  int x = 0;
  int y = 0;
};

// The screen pixel under a window pixel, clamped to 0..319 and 0..199 (a
// window pixel in the border gives the nearest edge pixel).
ScreenPoint ScreenPointFromWindow(const Letterbox& box, int window_x, int window_y);

// Where the bits of a 32-bit window pixel go: each 8-bit component is shifted
// into place and alpha_mask is set on every pixel.
struct PixelLayout {
  int red_shift = 16;
  int green_shift = 8;
  int blue_shift = 0;
  std::uint32_t alpha_mask = 0;
};

using ColourTable = std::array<std::uint32_t, 256>;

// The window pixel of each of the 256 pixel bytes, as pc::ShownColour shows it
// (through the PEL mask, 6-bit components widened to 8 bits).
ColourTable BuildColourTable(const pc::Dac& dac, const PixelLayout& layout);

// The pixel of the black border in a layout.
std::uint32_t BorderPixel(const PixelLayout& layout);

// A block of 32-bit pixels: `height` rows of `width` pixels, row r starting
// at pixels[r * pitch]. pitch >= width.
struct PixelTarget {
  std::span<std::uint32_t> pixels;
  int width = 0;
  int height = 0;
  int pitch = 0;
};

// Fills the whole target: the screen scaled and placed as `box` says, every
// other pixel `border`. Writes nothing and returns false when the target's
// sizes do not fit its pixel span.
bool ConvertFrame(std::span<const std::uint8_t, pc::kVideoBytes> video, const ColourTable& colours,
                  const Letterbox& box, std::uint32_t border, const PixelTarget& target);

// A rectangle of window pixels.
struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The window pixels of a window `width` x `height` that the picture covers:
// the box, cut to the window.
PixelRect PictureRect(const Letterbox& box, int width, int height);

// The parts of the window beside the picture (above, below, left, right),
// those of no size left out: with the picture they cover the window once.
std::vector<PixelRect> BorderRects(const Letterbox& box, int width, int height);

// As ConvertFrame, but writes only the pixels of PictureRect: the border's
// pixels are left as they are (a window whose border is painted otherwise,
// or already, never touches their memory).
bool ConvertPicture(std::span<const std::uint8_t, pc::kVideoBytes> video,
                    const ColourTable& colours, const Letterbox& box, const PixelTarget& target);

}  // namespace frames
