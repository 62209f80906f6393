// glyphcut's command line: only the window's options.
#include "command_line/command_line.h"
#include "converter/glyphcut.h"

namespace glyphcut {

command_line::ProgramLine CommandLine() {
  return {"glyphcut",
          "glyphcut, the sheet converter: cuts a 320 x 200 glyph sheet (an indexed .bmp or "
          ".png of up to 256 colours) into a font file and shows a sample of the new font.",
          {},
          false,
          "glyphcut takes its answers on the console it was started from: the sheet's name,\n"
          "the glyph width and height, and the font file's name. The window shows the sheet\n"
          "and the sample. A refusal ends it with status 1."};
}

}  // namespace glyphcut
