#include "fonts/palette_file.h"

#include <algorithm>

#include "files/files.h"

namespace fonts {

PaletteFileResult ReadPaletteFile(const std::string& path) {
  PaletteFileResult result;
  faults::Result<files::FileFront> front = files::ReadFileFront(path, result.value.size());
  if (!front.ok()) return faults::PassOn(std::move(front));
  const std::vector<std::uint8_t>& bytes = front.value.bytes;
  if (bytes.size() < result.value.size()) {
    return faults::ShortFault("it is not a palette file: it has " + std::to_string(bytes.size()) +
                              " bytes, fewer than " + std::to_string(result.value.size()));
  }
  std::copy(bytes.begin(), bytes.end(), result.value.begin());
  return result;
}

}  // namespace fonts
