// glyphora09, the font editor in its earlier 0.9 form.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "command_line/command_line.h"

namespace glyphora09 {

struct StartFiles {
  // The font named on the command line, loaded as LOAD loads it.
  std::optional<std::string> font;
  // Where the data files are looked for, in order; "" is the current
  // directory, which is the only place when none is given.
  std::vector<std::string> data_directories;
};

// Writes the banner line to the console, reads "glyphora.pal" and
// "glyphora.dat" from the first data directory that holds each (a file in
// none of them, or a short or unfit one, ends the program with the run-time
// error report, still in text mode; a missing file's report names every
// place looked in), paints the screen, loads the start font (a refusal is
// LOAD's message) and runs the main loop. The program ends only through QUIT
// (pc::ExitProgram(0)) or a run-time error.
[[noreturn]] void RunProgram(const StartFiles& files = {});

// What the command line takes, and what it named: --data DIR is the only
// place for the data files; without it they are looked for in the current
// directory, then in the installed data directory when there is one.
command_line::ProgramLine CommandLine();
StartFiles StartFilesOf(const command_line::StartRequest& request,
                        const std::string& installed_data_directory);

}  // namespace glyphora09
