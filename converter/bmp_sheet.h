// Reading a glyph sheet: a 320 x 200 BMP of 8 bits per pixel without
// compression, read through its own headers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "screen/framebuffer.h"

namespace glyphcut {

inline constexpr int kSheetWidth = 320;
inline constexpr int kSheetHeight = 200;
inline constexpr std::size_t kPictureBytes = kSheetWidth * kSheetHeight;

enum class RowOrder { kBottomUp, kTopDown };

// The sheet as read: its colours, and its pixel rows in the order the file
// stores them (320 bytes each, no padding).
struct Picture {
  screen::Palette palette{};  // red, green, blue; entries the file lacks are black
  std::vector<std::uint8_t> rows;
  RowOrder order = RowOrder::kBottomUp;
};

struct SheetRead {
  Picture picture;
  // Empty for a glyph sheet; else the console line that says what the file is.
  std::string refusal;
};

// Reads the sheet, opened read-only. A file that is not a glyph sheet, or is
// shorter than its headers say, gives a refusal and no picture; a file that
// cannot be opened or read ends the program with the run-time error report.
SheetRead ReadBmpFile(const std::string& path);

}  // namespace glyphcut
