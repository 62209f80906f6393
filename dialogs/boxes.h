// The framed boxes the dialogs draw on.
#pragma once

#include <cstdint>

namespace dialogs {

// A one-pixel frame on the rectangle's outer rows and columns around an
// interior in the fill colour; x1 < x2, y1 < y2.
void DrawBox(int x1, int y1, int x2, int y2, std::uint8_t frame, std::uint8_t fill);

}  // namespace dialogs
