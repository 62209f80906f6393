// glyphora, the font editor (version 2.0).
#pragma once

namespace glyphora {

// Starts the editor from its built-in resources and runs its main loop; the
// program ends only through QUIT (pc::ExitProgram(0)) or a run-time error.
[[noreturn]] void RunProgram();

}  // namespace glyphora
