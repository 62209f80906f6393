// Reading a glyph sheet: a 320 x 200 picture of up to 256 colours, in any of
// the picture formats, read through its own headers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "faults/fault.h"
#include "fonts/font_sheet.h"
#include "pictures/indexed_image.h"
#include "platform/pc.h"

namespace glyphcut {

inline constexpr int kSheetWidth = fonts::kSheetWidth;
inline constexpr int kSheetHeight = fonts::kSheetHeight;
static_assert(kSheetWidth == pc::kScreenWidth && kSheetHeight == pc::kScreenHeight,
              "a sheet is a screenful");

// The picture, 320 x 200, top row first; or the fault and no picture.
using SheetRead = faults::Result<pictures::IndexedImage>;

// Reads the sheet, opened read-only. A file that is not a 320 x 200 indexed
// picture, or is shorter than its headers say, gives a content fault whose
// text is the console line that says what the file is; a file that cannot be
// opened or read gives the system's fault.
SheetRead ReadSheetFile(const std::string& path);

}  // namespace glyphcut
