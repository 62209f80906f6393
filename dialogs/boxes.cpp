#include "dialogs/boxes.h"

#include "screen/framebuffer.h"

namespace dialogs {

void DrawBox(int x1, int y1, int x2, int y2, std::uint8_t frame, std::uint8_t fill) {
  screen::FillRect(x2 - x1, y2 - y1, x1, y1, fill);
  screen::FrameRect(x1, y1, x2, y2, frame);
}

}  // namespace dialogs
