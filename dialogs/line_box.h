// The centred one-line box that the message box and the prompts share: its
// place, the screen bytes under it, and its border.
#pragma once

#include <cstdint>
#include <vector>

namespace dialogs {

struct LineBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> saved;  // width x height screen bytes under the box
};

// A two-pixel border of 25 with a ring of 30, or a plain three-pixel border
// of 20; the interior is 64 in both.
enum class LineBoxBorder { kRinged, kPlain };

// A box `width` wide and the current font's height + 8 high, centred on the
// screen's columns, with its top row at `top`.
LineBox PlaceLineBox(int width, int top);
// Takes the screen bytes under the box / puts them back.
void SaveUnder(LineBox& box);
void RestoreUnder(const LineBox& box);
void DrawLineBox(const LineBox& box, LineBoxBorder border);
// Where the box's text starts: five pixels in from its top-left corner.
void SetPenInside(const LineBox& box);

}  // namespace dialogs
