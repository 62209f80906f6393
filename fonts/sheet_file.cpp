#include "fonts/sheet_file.h"

#include "files/files.h"
#include "fonts/font_sheet.h"
#include "pictures/picture_formats.h"

namespace fonts {

faults::Result<pictures::IndexedImage> ReadSheetFile(const std::string& path) {
  faults::Result<files::FileFront> front =
      files::ReadFileFront(path, pictures::kMaxPictureFileBytes + 1);
  if (!front.ok()) return faults::PassOn(std::move(front));
  if (front.value.bytes.size() > pictures::kMaxPictureFileBytes) {
    return faults::ContentFault("it is larger than " +
                                std::to_string(pictures::kMaxPictureFileBytes) + " bytes");
  }
  return pictures::ReadPicture(front.value.bytes);
}

faults::Result<Font> CutSheet(const pictures::IndexedImage& sheet, int width, int height) {
  if (!SheetHoldsGrid(sheet, width, height)) {
    return faults::ContentFault(
        "it is " + std::to_string(sheet.width) + " x " + std::to_string(sheet.height) +
        " pixels, smaller than the 20 x 7 cells of " + std::to_string(width) + " x " +
        std::to_string(height) + " (" + std::to_string(kSheetColumns * width) + " x " +
        std::to_string(kSheetRows * height) + ")");
  }
  return {SliceSheet(sheet, width, height), std::nullopt};
}

}  // namespace fonts
