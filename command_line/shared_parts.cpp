// The parts of the command line that do not depend on how it is parsed.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "command_line/command_line.h"
#include "command_line/version.h"

namespace command_line {

std::string UsageLine(const ProgramLine& line) {
  std::string usage = "usage: " + line.name + " [OPTIONS]";
  for (const FileArgument& file : line.files) usage += " [" + file.name + "]";
  return usage;
}

StartRequest ReadCommandLine(const ProgramLine& line, int argc, char** argv) {
  // Skips the program's name; with an argc of 0 the minimum keeps the start of the range from
  // passing its end.
  const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  const ParsedLine parsed = ParseCommandLine(line, arguments);
  if (parsed.exit_code) {
    // Plain stdio: iostreams would more than treble the browser build's size.
    std::fwrite(parsed.out.data(), 1, parsed.out.size(), stdout);
    std::fflush(stdout);
    std::fwrite(parsed.err.data(), 1, parsed.err.size(), stderr);
    std::fflush(stderr);
    std::exit(*parsed.exit_code);
  }
  pc::SetWindowOptions(parsed.request.window);
  return parsed.request;
}

// Cuts the last two parts off the running program's path: /opt/tools/bin/glyphora gives
// /opt/tools/share/glyphora. Neither the name of the bin directory nor the existence of the result
// is checked.
std::string InstalledDataDirectory() {
  std::array<char, 4096> path{};
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return {};
  // readlink writes no terminating zero, so the string is built from the returned length.
  const std::string program(path.data(), static_cast<std::size_t>(length));
  const auto slash = program.rfind('/');
  // A slash at 0 means the program lies in the root directory, with no directory above its own;
  // slash - 1 would also wrap around.
  if (slash == std::string::npos || slash == 0) return {};
  const auto bin_slash = program.rfind('/', slash - 1);
  if (bin_slash == std::string::npos) return {};
  return program.substr(0, bin_slash) + "/share/glyphora";
}

std::string Version() {
  return kProjectVersion;
}

}  // namespace command_line
