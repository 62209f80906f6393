#include "dialogs/line_box.h"

#include <cstddef>

#include "fonts/font.h"
#include "screen/framebuffer.h"
#include "screen/text_drawing.h"

namespace dialogs {

namespace {

constexpr int kHeightAboveFont = 8;
constexpr int kTextInset = 5;

constexpr std::uint8_t kBorderColour = 25;
constexpr std::uint8_t kRingColour = 30;
constexpr std::uint8_t kPlainBorderColour = 20;
constexpr std::uint8_t kInteriorColour = 64;

std::size_t AreaBytes(const LineBox& box) {
  if (box.width <= 0 || box.height <= 0) return 0;
  return static_cast<std::size_t>(box.width) * static_cast<std::size_t>(box.height);
}

// A rectangle `inset` pixels inside the box on every side.
void FillInset(const LineBox& box, int inset, std::uint8_t colour) {
  screen::FillRect(box.width - 2 * inset, box.height - 2 * inset, box.x + inset, box.y + inset,
                   colour);
}

}  // namespace

LineBox PlaceLineBox(int width, int top) {
  LineBox box;
  box.width = width;
  box.height = fonts::CurrentHeight() + kHeightAboveFont;
  box.x = (screen::kWidth - width) / 2;
  box.y = top;
  return box;
}

void SaveUnder(LineBox& box) {
  box.saved.assign(AreaBytes(box), 0);
  screen::GetBlock(box.width, box.height, box.x, box.y, box.saved);
}

void RestoreUnder(const LineBox& box) {
  screen::PutBlock(box.width, box.height, box.x, box.y, box.saved);
}

void DrawLineBox(const LineBox& box, LineBoxBorder border) {
  if (border == LineBoxBorder::kRinged) {
    FillInset(box, 0, kBorderColour);
    FillInset(box, 2, kRingColour);
  } else {
    FillInset(box, 0, kPlainBorderColour);
  }
  FillInset(box, 3, kInteriorColour);
}

void SetPenInside(const LineBox& box) {
  screen::SetTextPos(box.x + kTextInset, box.y + kTextInset);
}

}  // namespace dialogs
