// A browser page starts a program without arguments: none is taken.
#include "command_line/command_line.h"

namespace command_line {

ParsedLine ParseCommandLine(const ProgramLine& line, const std::vector<std::string>& arguments) {
  ParsedLine parsed;
  parsed.request.window.program_name = line.name;
  if (!arguments.empty()) {
    parsed.exit_code = kExitUsage;
    parsed.err = line.name + ": takes no arguments here; " + UsageLine(line) + "\n";
  }
  return parsed;
}

}  // namespace command_line
