// The screen unit: graphics and text mode, the palette, and the drawing
// primitives over the 320 x 200 framebuffer.
//
// Block operations take width, height, x, y and then what is drawn; (x, y) is
// the top-left pixel. Nothing is clipped at the right edge: a row that passes
// column 319 goes on at column 0 one row lower. Bytes that would fall past the
// framebuffer's last byte are dropped, and a block shorter than width x height
// gives only the bytes it has, so no call ever touches memory outside either.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "pictures/palette.h"
#include "platform/pc.h"

namespace screen {

inline constexpr int kWidth = pc::kScreenWidth;
inline constexpr int kHeight = pc::kScreenHeight;

// How SetPalette meets the vertical retrace: two passes of 128 entries, each
// begun during a retrace, or all 256 entries in one run without waiting.
enum class PaletteTiming { kTwoPassesAtRetrace, kOneRun };

void EnterGraphicsMode();
void LeaveGraphicsMode();
// Writes FFh to the PEL mask, then for every entry its number to 3C8h and its
// red, green and blue shifted right by 2 to 3C9h.
void SetPalette(const pictures::Palette& palette,
                PaletteTiming timing = PaletteTiming::kTwoPassesAtRetrace);

void ClearScreen(std::uint8_t colour);
void PutBlock(int width, int height, int x, int y, std::span<const std::uint8_t> block);
// As PutBlock, but block bytes equal to key leave the screen byte unchanged.
void PutBlockKeyed(int width, int height, int x, int y, std::span<const std::uint8_t> block,
                   std::uint8_t key);
void GetBlock(int width, int height, int x, int y, std::span<std::uint8_t> block);
void PutPixel(int x, int y, std::uint8_t colour);
void DrawLine(int x1, int y1, int x2, int y2, std::uint8_t colour);
void FillRect(int width, int height, int x, int y, std::uint8_t colour);
// A one-pixel frame in the colour on the outer rows and columns of the
// rectangle from (left, top) to (right, bottom), both corners included; the
// inside is left as it is.
void FrameRect(int left, int top, int right, int bottom, std::uint8_t colour);
// Adds delta (8-bit, so -2 is 254) to every pixel whose colour stays within
// its group of 16.
void ShadeBlock(int width, int height, int x, int y, std::uint8_t delta);

}  // namespace screen
