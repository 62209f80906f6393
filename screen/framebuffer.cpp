#include "screen/framebuffer.h"

#include <algorithm>
#include <cstdlib>

#include "pictures/vga_colour.h"
#include "platform/pc.h"

namespace screen {

namespace {

constexpr long kBytes = kWidth * kHeight;

// Runs `row_op(screen_offset, block_offset, count)` for each row of a block
// operation, trimmed to the bytes that lie in the framebuffer.
template <typename RowOp>
void ForEachRow(int width, int height, int x, int y, RowOp row_op) {
  if (width <= 0 || height <= 0) return;
  const long start = static_cast<long>(kWidth) * y + x;
  for (int row = 0; row < height; ++row) {
    long offset = start + static_cast<long>(kWidth) * row;
    long block_offset = static_cast<long>(width) * row;
    long count = width;
    if (offset < 0) {  // only a caller's mistake gets here; skip what lies before
      const long skip = std::min(count, -offset);
      offset += skip;
      block_offset += skip;
      count -= skip;
    }
    if (offset >= kBytes) return;
    count = std::min(count, kBytes - offset);
    if (count > 0) row_op(offset, block_offset, count);
  }
}

}  // namespace

void EnterGraphicsMode() {
  pc::SetVideoMode(pc::kModeGraphics);
}
void LeaveGraphicsMode() {
  pc::SetVideoMode(pc::kModeText);
}

namespace {

void WaitForRetrace() {
  while ((pc::InPort(pc::kPortInputStatus) & pc::kStatusRetraceBit) == 0) {
  }
}

void ProgramEntries(const pictures::Palette& palette, int first, int last) {
  for (int entry = first; entry <= last; ++entry) {
    pc::OutPort(pc::kPortDacWriteIndex, static_cast<std::uint8_t>(entry));
    for (int c = 0; c < 3; ++c)
      pc::OutPort(pc::kPortDacData, pictures::DacLevelOf(palette[entry * 3 + c]));
  }
}

}  // namespace

void SetPalette(const pictures::Palette& palette, PaletteTiming timing) {
  pc::OutPort(pc::kPortPelMask, 0xFF);
  if (timing == PaletteTiming::kOneRun) {
    ProgramEntries(palette, 0, 255);
    return;
  }
  WaitForRetrace();
  ProgramEntries(palette, 0, 127);
  WaitForRetrace();
  ProgramEntries(palette, 128, 255);
}

void ClearScreen(std::uint8_t colour) {
  const auto video = pc::VideoMemory();
  std::fill(video.begin(), video.end(), colour);
}

void PutBlock(int width, int height, int x, int y, std::span<const std::uint8_t> block) {
  auto video = pc::VideoMemory();
  ForEachRow(width, height, x, y, [&](long offset, long from, long count) {
    const long have = std::clamp<long>(static_cast<long>(block.size()) - from, 0, count);
    // Rows past the block's end are not even addressed: an empty block has no data.
    if (have > 0) std::copy_n(block.begin() + from, have, video.begin() + offset);
  });
}

void PutBlockKeyed(int width, int height, int x, int y, std::span<const std::uint8_t> block,
                   std::uint8_t key) {
  auto video = pc::VideoMemory();
  ForEachRow(width, height, x, y, [&](long offset, long from, long count) {
    const long have = std::clamp<long>(static_cast<long>(block.size()) - from, 0, count);
    for (long i = 0; i < have; ++i) {
      const std::uint8_t b = block[from + i];
      if (b != key) video[offset + i] = b;
    }
  });
}

void GetBlock(int width, int height, int x, int y, std::span<std::uint8_t> block) {
  auto video = pc::VideoMemory();
  ForEachRow(width, height, x, y, [&](long offset, long to, long count) {
    const long room = std::clamp<long>(static_cast<long>(block.size()) - to, 0, count);
    if (room > 0) std::copy_n(video.begin() + offset, room, block.begin() + to);
  });
}

void PutPixel(int x, int y, std::uint8_t colour) {
  FillRect(1, 1, x, y, colour);
}

void FillRect(int width, int height, int x, int y, std::uint8_t colour) {
  auto video = pc::VideoMemory();
  ForEachRow(width, height, x, y, [&](long offset, long, long count) {
    std::fill_n(video.begin() + offset, count, colour);
  });
}

void ShadeBlock(int width, int height, int x, int y, std::uint8_t delta) {
  auto video = pc::VideoMemory();
  ForEachRow(width, height, x, y, [&](long offset, long, long count) {
    for (long i = 0; i < count; ++i) {
      std::uint8_t& p = video[offset + i];
      const std::uint8_t t = static_cast<std::uint8_t>((p & 0x0F) + delta);
      if (t < 16) p = static_cast<std::uint8_t>(p + delta);
    }
  });
}

void FrameRect(int left, int top, int right, int bottom, std::uint8_t colour) {
  for (int x = left; x <= right; ++x) {
    PutPixel(x, top, colour);
    PutPixel(x, bottom, colour);
  }
  for (int y = top; y <= bottom; ++y) {
    PutPixel(left, y, colour);
    PutPixel(right, y, colour);
  }
}

void DrawLine(int x1, int y1, int x2, int y2, std::uint8_t colour) {
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const int dx = x2 - x1;
  const int dy = std::abs(y2 - y1);
  if (dx == 0 && dy == 0) {
    PutPixel(x1, y1, colour);
    return;
  }
  // The running value is kept exactly as a fraction: k * dy / dx truncated
  // toward zero, so the pixels are those of the exact rule.
  if (dx >= dy) {
    for (int k = 0; k <= dx; ++k) {
      const int step = k * dy / dx;
      const int remainder = k * dy % dx;
      // y1 - k*dy/dx truncated toward zero: one lower when there is a remainder.
      const int y = (y2 >= y1) ? y1 + step : y1 - step - (remainder != 0 ? 1 : 0);
      PutPixel(x1 + k, y, colour);
    }
  } else {
    for (int k = 0; k <= dy; ++k) {
      const int y = (y1 < y2) ? y1 + k : y1 - k;
      PutPixel(x1 + k * dx / dy, y, colour);
    }
  }
}

}  // namespace screen
