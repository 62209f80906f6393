// Reading and checking a font file, apart from the program's run-time error
// report, so that command-line tools read fonts the same way.
#include "fonts/font.h"
#include "platform/files.h"

namespace fonts {

FontFileResult ReadFontFile(const std::string& path) {
  FontFileResult result;
  pc::FileFront front = pc::ReadFileFront(path, FontBytes(kMaxWidth, kMaxHeight));
  if (front.error_number != 0) {
    result.error_number = front.error_number;
    return result;
  }
  const auto& bytes = front.bytes;
  result.status = FontFileStatus::kNotAFont;
  if (bytes.size() < 2 || !IsFontSize(bytes[0], bytes[1])) return result;
  const std::size_t size = FontBytes(bytes[0], bytes[1]);
  if (bytes.size() < size) return result;
  front.bytes.resize(size);  // bytes after the font are not part of it
  result.font.bytes = std::move(front.bytes);
  result.status = FontFileStatus::kRead;
  return result;
}

}  // namespace fonts
