// glyphora, the font editor.
#pragma once

#include <optional>
#include <string>

#include "command_line/command_line.h"

namespace glyphora {

// The files named on the command line.
struct StartFiles {
  std::optional<std::string> font;
  std::optional<std::string> palette;
};

// Starts the editor from its built-in resources and runs its main loop; the
// program ends only through QUIT (pc::ExitProgram(0)) or a run-time error.
// After the banner the font is loaded as LOAD > Font loads it, and its name
// is remembered for SAVE; then the palette as LOAD > Palette loads it. A
// file that cannot be taken is refused with LOAD's message, and the editor
// goes on without it.
[[noreturn]] void RunProgram(const StartFiles& files = {});

// What the command line takes, and the files it named.
command_line::ProgramLine CommandLine();
StartFiles StartFilesOf(const command_line::StartRequest& request);

}  // namespace glyphora
