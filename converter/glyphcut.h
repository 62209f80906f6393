// glyphcut, the sheet converter: a console dialogue that cuts a 320 x 200 BMP
// glyph sheet into a font file and shows a sample of the new font.
#pragma once

#include "command_line/command_line.h"

namespace glyphcut {

// What the command line takes: only the window's options; the sheet's name
// and the glyph size are asked for on the console.
command_line::ProgramLine CommandLine();

// Runs the whole program; it ends through pc::ExitProgram or a run-time error.
void RunProgram();

}  // namespace glyphcut
