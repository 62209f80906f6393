// glyphora09, the font editor in its earlier 0.9 form.
#pragma once

namespace glyphora09 {

// Writes the banner line to the console, reads "glyphora.pal" and
// "glyphora.dat" from the current directory (a missing, short or unfit file
// ends the program with the run-time error report, still in text mode),
// paints the screen and runs the main loop. The program ends only through
// QUIT (pc::ExitProgram(0)) or a run-time error.
[[noreturn]] void RunProgram();

}  // namespace glyphora09
