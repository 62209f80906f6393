#include "converter/glyph_slicing.h"

#include <span>

#include "converter/sheet_file.h"
#include "editor/resources/resources.h"
#include "faults/error_numbers.h"
#include "platform/pc.h"
#include "screen/framebuffer.h"

namespace glyphcut {

void ShowPicture(const pictures::IndexedImage& picture) {
  screen::EnterGraphicsMode();
  // Entries the sheet does not define keep the editor's colours, so the
  // sample drawn on colour 100 is seen whatever the sheet holds.
  screen::SetPalette(pictures::ColourTableBytesOver(picture, editor::DefaultPalette()),
                     screen::PaletteTiming::kOneRun);
  const std::span<const std::uint8_t> rows(picture.indices);
  for (int y = 0; y < kSheetHeight; ++y) {
    const auto row = rows.subspan(static_cast<std::size_t>(y) * kSheetWidth, kSheetWidth);
    screen::PutBlock(kSheetWidth, 1, 0, y, row);
  }
}

void SaveNewFont(const std::string& path, const fonts::Font& font) {
  if (const faults::WriteFault fault = fonts::WriteFontFile(path, font)) {
    pc::RunTimeError(faults::ErrorNumberOf(*fault), "write font", path);
  }
}

}  // namespace glyphcut
