// Reading a palette file: 768 bytes of red, green, blue in index order; a
// longer file gives its first 768 bytes.
#pragma once

#include <cstddef>
#include <string>

#include "faults/fault.h"
#include "pictures/palette.h"

namespace fonts {

// The first 768 bytes, or the fault: the file could not be opened or read,
// or it holds fewer bytes (a short fault, its text telling how many).
using PaletteFileResult = faults::Result<pictures::Palette>;

// Opens the file read-only and reads it from the front; changes nothing but
// its result.
PaletteFileResult ReadPaletteFile(const std::string& path);

}  // namespace fonts
