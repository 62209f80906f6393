// Reading and checking a font file, apart from the program's run-time error
// report, so that command-line tools read fonts the same way.
#include <optional>
#include <string>

#include "files/files.h"
#include "fonts/font.h"

namespace fonts {

namespace {

// Why the bytes at the front of a file are not a font; none when they are.
std::optional<faults::Fault> NotAFont(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 2)
    return faults::ShortFault("it is not a font file: it has fewer than 2 bytes");
  const int width = bytes[0];
  const int height = bytes[1];
  if (!IsFontSize(width, height)) {
    return faults::ContentFault("it is not a font file: its size bytes say " +
                                std::to_string(width) + " x " + std::to_string(height) +
                                ", not 1.." + std::to_string(kMaxWidth) + " x 1.." +
                                std::to_string(kMaxHeight));
  }
  if (bytes.size() < FontBytes(width, height)) {
    return faults::ShortFault("it is not a font file: it is shorter than the " +
                              std::to_string(FontBytes(width, height)) + " bytes of a " +
                              std::to_string(width) + " x " + std::to_string(height) + " font");
  }
  return std::nullopt;
}

}  // namespace

FontFileResult ReadFontFile(const std::string& path) {
  faults::Result<files::FileFront> front =
      files::ReadFileFront(path, FontBytes(kMaxWidth, kMaxHeight));
  if (!front.ok()) return faults::PassOn(std::move(front));
  std::vector<std::uint8_t>& bytes = front.value.bytes;
  if (auto fault = NotAFont(bytes)) return std::move(*fault);
  bytes.resize(FontBytes(bytes[0], bytes[1]));  // bytes after the font are not part of it
  FontFileResult result;
  result.value.bytes = std::move(bytes);
  return result;
}

}  // namespace fonts
