// sheet: the font as the 320 x 200 glyph sheet that glyphcut and cut read.
#include "fonts/font_sheet.h"
#include "glyphkit/commands.h"
#include "glyphkit/files.h"
#include "glyphkit/pictures_out.h"
#include "pictures/picture_formats.h"

namespace glyphkit {

void RunSheet(const SheetOptions& options) {
  std::vector<std::string> inputs = {options.font};
  if (options.palette) inputs.push_back(*options.palette);
  RefuseClashingOutputs({options.out}, inputs);
  const fonts::Font font = ReadFont(options.font);
  const pictures::Palette palette = ReadPalette(options.palette);
  const pictures::IndexedImage sheet =
      InShownColours(fonts::DrawSheet(font, fonts::kSheetWidth, fonts::kSheetHeight), palette);
  const pictures::PictureFormat* format = pictures::FormatForName(options.out);
  WriteOutput(options.out,
              PictureBytes(options.out, *format, pictures::ScaledImage(sheet, options.scale)));
}

}  // namespace glyphkit
