// The programs that glyphplay can run, and running one to its end.
#pragma once

#include <string>
#include <vector>

namespace glyphplay {

// The run went past its bound of virtual time.
inline constexpr int kStatusVirtualTimeOut = 124;

bool IsProgram(const std::string& name);
std::string ProgramNames();
// Runs the program on the headless PC with the steps already scheduled,
// with the arguments it would have had on its command line; the result is
// glyphplay's exit status. --help, --version and a faulty argument end it
// as they end the program.
// Every layer's state returned to its start, the headless PC's first: a run
// after it begins as the first run in a fresh process does.
void ResetEveryLayer();

int PlayProgram(const std::string& name, const std::vector<std::string>& arguments = {});

}  // namespace glyphplay
