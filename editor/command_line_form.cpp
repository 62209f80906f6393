// glyphora's command line: glyphora [OPTIONS] [FONT [PALETTE]].
#include "command_line/command_line.h"
#include "editor/glyphora.h"

namespace glyphora {

command_line::ProgramLine CommandLine() {
  return {
      "glyphora",
      "glyphora, the editor of colour bitmap fonts for the 320 x 200, 256-colour VGA mode.",
      {{"FONT", "a font file to start with, loaded as LOAD > Font loads it; SAVE offers its name"},
       {"PALETTE", "a palette file (*.pal, 768 bytes) loaded as LOAD > Palette loads it"}},
      false,
      "Keys of the editor: Ctrl+Z takes back the last change and Ctrl+Y (or\n"
      "Ctrl+Shift+Z) does it again; a character's key makes it current, PgUp and\n"
      "PgDn the previous or next; the arrows shift the glyph; Ctrl+G shows the\n"
      "guides. The README's table \"Keys of the editor\" has them all.\n"};
}

StartFiles StartFilesOf(const command_line::StartRequest& request) {
  StartFiles files;
  if (!request.files.empty()) files.font = request.files[0];
  if (request.files.size() > 1) files.palette = request.files[1];
  return files;
}

}  // namespace glyphora
