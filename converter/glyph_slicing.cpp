#include "converter/glyph_slicing.h"

#include <span>

#include "converter/bmp_sheet.h"
#include "platform/file_write.h"
#include "platform/pc.h"
#include "screen/framebuffer.h"

namespace glyphcut {

namespace {

screen::Palette SheetPalette(const pictures::IndexedImage& picture) {
  screen::Palette palette{};
  const std::vector<pictures::Colour> colours = pictures::FullColourTable(picture);
  for (std::size_t i = 0; i < colours.size(); ++i) {
    palette[3 * i] = colours[i].red;
    palette[3 * i + 1] = colours[i].green;
    palette[3 * i + 2] = colours[i].blue;
  }
  return palette;
}

}  // namespace

void ShowPicture(const pictures::IndexedImage& picture) {
  screen::EnterGraphicsMode();
  screen::SetPalette(SheetPalette(picture), screen::PaletteTiming::kOneRun);
  const std::span<const std::uint8_t> rows(picture.indices);
  for (int y = 0; y < kSheetHeight; ++y) {
    const auto row = rows.subspan(static_cast<std::size_t>(y) * kSheetWidth, kSheetWidth);
    screen::PutBlock(kSheetWidth, 1, 0, y, row);
  }
}

void SaveNewFont(const std::string& path, const fonts::Font& font) {
  const int error = fonts::WriteFontFile(path, font);
  if (error != 0) {
    pc::RunTimeError(pc::RunTimeErrorNumber(error, pc::kErrorWriteFailed), "write font", path);
  }
}

}  // namespace glyphcut
