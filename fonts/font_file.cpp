// Reading and writing font files.
#include "fonts/font.h"
#include "platform/file_write.h"
#include "platform/pc.h"

namespace fonts {

void LoadFont(Font& font, const std::string& path) {
  FontFileResult result = ReadFontFile(path);
  switch (result.status) {
    case FontFileStatus::kCannotRead:
      pc::RunTimeError(pc::RunTimeErrorNumber(result.error_number, pc::kErrorReadFault),
                       "read font", path);
    case FontFileStatus::kNotAFont:
      pc::RunTimeError(pc::kErrorNotAFont, "read font (not a font file)", path);
    case FontFileStatus::kRead:
      break;
  }
  font = std::move(result.font);
  SelectFont(font);
}

void SaveFont(const std::string& path) {
  const auto& font = CurrentFont();
  const std::size_t size = FontBytes(CurrentWidth(), CurrentHeight());
  const std::span<const std::uint8_t> bytes(font.bytes.data(), std::min(size, font.bytes.size()));
  const int error = pc::WriteFileAtomically(path, bytes);
  if (error != 0) {
    pc::RunTimeError(pc::RunTimeErrorNumber(error, pc::kErrorWriteFailed), "write font", path);
  }
}

}  // namespace fonts
