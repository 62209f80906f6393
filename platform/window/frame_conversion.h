// How the window PC turns the machine's screen into window pixels: the
// integer scale and letterbox that fit a window, the way back from a window
// pixel to a screen pixel, and the conversion of the framebuffer through the
// DAC into 32-bit window pixels. Pure functions: no window is needed.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/devices.h"

namespace window {

// Where the scaled screen lies in a window: the screen's pixel (x, y) covers
// the window pixels left + x * scale .. left + (x + 1) * scale - 1 (and the
// same for rows). left and top are negative only in a window smaller than
// the screen, whose picture is then cut on both sides.
struct Letterbox {
  int scale = 1;
  int left = 0;
  int top = 0;
};

// The largest integer scale (at least 1) at which the screen fits the window,
// centred; what is left over is black border.
Letterbox ChooseLetterbox(int window_width, int window_height);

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

}  // namespace window
