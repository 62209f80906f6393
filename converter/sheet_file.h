// Reading a glyph sheet: a 320 x 200 picture of up to 256 colours, in any of
// the picture formats, read through its own headers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "pictures/indexed_image.h"
#include "platform/pc.h"

namespace glyphcut {

inline constexpr int kSheetWidth = pc::kScreenWidth;
inline constexpr int kSheetHeight = pc::kScreenHeight;

struct SheetRead {
  pictures::IndexedImage picture;  // 320 x 200, top row first; empty when refused
  // Empty for a glyph sheet; else the console line that says what the file is.
  std::string refusal;
  // A file that could not be opened or read: the run-time error it stands
  // for (code 0: none) and the operation it names.
  int fault_code = 0;
  std::string_view fault_operation;
};

// Reads the sheet, opened read-only. A file that is not a 320 x 200 indexed
// picture, or is shorter than its headers say, gives a refusal and no
// picture; a file that cannot be opened or read gives a fault and no picture.
SheetRead ReadSheetFile(const std::string& path);

}  // namespace glyphcut
