// Reading a palette file: 768 bytes of red, green, blue in index order; a
// longer file gives its first 768 bytes.
#pragma once

#include <cstddef>
#include <string>

#include "pictures/palette.h"

namespace fonts {

enum class PaletteFileStatus {
  kRead,        // the first 768 bytes are in `palette`
  kTooShort,    // the file holds fewer than 768 bytes
  kCannotRead,  // the file could not be opened or read
};

struct PaletteFileResult {
  PaletteFileStatus status = PaletteFileStatus::kCannotRead;
  pictures::Palette palette{};
  std::size_t bytes_read = 0;  // how many of the first 768 bytes the file held
  int error_number = 0;        // errno of a failed open or read
};

// Opens the file read-only and reads it from the front; changes nothing but
// its result.
PaletteFileResult ReadPaletteFile(const std::string& path);

}  // namespace fonts
