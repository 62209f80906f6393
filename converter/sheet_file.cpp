#include "converter/sheet_file.h"

#include <vector>

#include "files/files.h"
#include "pictures/picture_formats.h"
#include "pictures/picture_read.h"
#include "platform/pc.h"

namespace glyphcut {

namespace {

constexpr std::string_view kNotASheet = "This isn't a 320x200 256-colour BMP file: ";
constexpr std::size_t kMaxSheetFileBytes = pictures::kMaxPictureFileBytes;

SheetRead Refusal(std::string_view what) {
  return faults::ContentFault(std::string(kNotASheet) + std::string(what) + ".");
}

}  // namespace

SheetRead ReadSheetFile(const std::string& path) {
  // One byte more than the largest sheet file tells a larger file.
  faults::Result<files::FileFront> file = files::ReadFileFront(path, kMaxSheetFileBytes + 1);
  if (!file.ok()) return faults::PassOn(std::move(file));
  const std::vector<std::uint8_t>& bytes = file.value.bytes;
  if (bytes.size() > kMaxSheetFileBytes) {
    return Refusal("it is larger than " + std::to_string(kMaxSheetFileBytes) + " bytes");
  }
  pictures::PictureRead read = pictures::ReadPicture(bytes);
  if (!read.ok()) return Refusal(read.fault->text);
  if (read.value.width != kSheetWidth || read.value.height != kSheetHeight) {
    return Refusal("it is " + std::to_string(read.value.width) + "x" +
                   std::to_string(read.value.height) + " pixels");
  }
  return read;
}

}  // namespace glyphcut
