#include "fonts/palette_file.h"

#include <algorithm>

#include "platform/files.h"

namespace fonts {

PaletteFileResult ReadPaletteFile(const std::string& path) {
  PaletteFileResult result;
  const pc::FileFront front = pc::ReadFileFront(path, result.palette.size());
  result.error_number = front.error_number;
  if (front.error_number != 0) return result;
  result.bytes_read = front.bytes.size();
  if (front.bytes.size() < result.palette.size()) {
    result.status = PaletteFileStatus::kTooShort;
    return result;
  }
  std::copy(front.bytes.begin(), front.bytes.end(), result.palette.begin());
  result.status = PaletteFileStatus::kRead;
  return result;
}

}  // namespace fonts
