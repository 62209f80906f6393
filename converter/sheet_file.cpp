#include "converter/sheet_file.h"

#include <vector>

#include "pictures/picture_formats.h"
#include "pictures/picture_read.h"
#include "platform/files.h"
#include "platform/pc.h"

namespace glyphcut {

namespace {

constexpr std::string_view kNotASheet = "This isn't a 320x200 256-colour BMP file: ";
constexpr std::size_t kMaxSheetFileBytes = pictures::kMaxPictureFileBytes;

SheetRead Fault(int error_number, std::string_view operation) {
  SheetRead read;
  read.fault_code = pc::ErrorNumberOf(error_number, pc::kErrorReadFault);
  read.fault_operation = operation;
  return read;
}

SheetRead Refusal(std::string_view what) {
  SheetRead read;
  read.refusal = std::string(kNotASheet) + std::string(what) + ".";
  return read;
}

}  // namespace

SheetRead ReadSheetFile(const std::string& path) {
  // One byte more than the largest sheet file tells a larger file.
  const pc::FileFront file = pc::ReadFileFront(path, kMaxSheetFileBytes + 1);
  if (file.error_number != 0) {
    return Fault(file.error_number, file.opened ? "read bitmap" : "open bitmap");
  }
  const std::vector<std::uint8_t>& bytes = file.bytes;
  if (bytes.size() > kMaxSheetFileBytes) {
    return Refusal("it is larger than " + std::to_string(kMaxSheetFileBytes) + " bytes");
  }
  pictures::PictureRead read = pictures::ReadPicture(bytes);
  if (!read.fault.empty()) return Refusal(read.fault);
  if (read.image.width != kSheetWidth || read.image.height != kSheetHeight) {
    return Refusal("it is " + std::to_string(read.image.width) + "x" +
                   std::to_string(read.image.height) + " pixels");
  }
  SheetRead sheet;
  sheet.picture = std::move(read.image);
  return sheet;
}

}  // namespace glyphcut
