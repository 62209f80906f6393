// The programs that glyphplay can run, and running one to its end.
#pragma once

#include <string>

namespace glyphplay {

bool IsProgram(const std::string& name);
std::string ProgramNames();
// Runs the program on the headless PC with the steps already scheduled; the
// result is glyphplay's exit status.
int PlayProgram(const std::string& name);

}  // namespace glyphplay
