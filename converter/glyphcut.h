// glyphcut, the sheet converter: a console dialogue that cuts a 320 x 200 BMP
// glyph sheet into a font file and shows a sample of the new font.
#pragma once

namespace glyphcut {

// Runs the whole program; it ends through pc::ExitProgram or a run-time error.
void RunProgram();

}  // namespace glyphcut
