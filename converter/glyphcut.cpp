// The converter's one run: dialogue, sheet, slicing, font file, sample.
#include "converter/glyphcut.h"

#include <string>
#include <vector>

#include "converter/dialogue.h"
#include "converter/glyph_slicing.h"
#include "converter/sample_display.h"
#include "converter/sheet_file.h"
#include "faults/error_numbers.h"
#include "fonts/file_name.h"
#include "fonts/font_sheet.h"
#include "fonts/text.h"
#include "platform/pc.h"

namespace glyphcut {

void RunProgram() {
  // No main loop could take a close request: closing the window ends the run.
  pc::SetCloseEndsProgram(true);
  fonts::Text name = AskSheetName();
  const fonts::Text bmp = fonts::MakeText("bmp");
  fonts::CompleteExtension(name, bmp);
  // The reader takes PNG sheets as well; the extension is tested as for BMP.
  if (!fonts::ExtensionIs(name, bmp) && !fonts::ExtensionIs(name, fonts::MakeText("png"))) {
    Refuse(kNotBmpName);
  }
  const std::string sheet_path = fonts::TextToUtf8(name);
  RefuseMissingSheet(sheet_path);
  SheetRead sheet = ReadSheetFile(sheet_path);
  if (!sheet.ok() && faults::IsSystemFault(*sheet.fault)) {
    pc::RunTimeError(faults::ErrorNumberOf(*sheet.fault),
                     sheet.fault->kind == faults::FaultKind::kOpen ? "open bitmap" : "read bitmap",
                     sheet_path);
  }
  if (!sheet.ok()) Refuse(sheet.fault->text);
  const std::uint8_t width = AskFontWidth();
  const std::uint8_t height = AskFontHeight();
  const std::string font_path = fonts::TextToUtf8(OutputName(name));
  ShowPicture(sheet.value);
  SaveNewFont(font_path, fonts::SliceSheet(sheet.value, width, height));
  sheet = {};  // the picture is on the screen and in the font: its buffer goes
  ShowSample(font_path, name);
}

}  // namespace glyphcut
