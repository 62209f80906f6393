// glyphplay PROGRAM SCRIPT [-- ARGS...]: runs one of the programs on the
// headless PC, in the current directory, driven by a script, with ARGS as
// its command line.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "command_line/command_line.h"
#include "platform/headless/headless.h"
#include "platform/standard_descriptors.h"
#include "tools/program_entry.h"
#include "tools/script.h"

namespace {

constexpr int kStatusMalformed = 125;

constexpr const char* kUsage = "usage: glyphplay PROGRAM SCRIPT [-- ARGS...]\n";

int Usage() {
  std::cerr << kUsage << "  PROGRAM: " << glyphplay::ProgramNames() << "\n";
  return kStatusMalformed;
}

int Help() {
  std::cout << kUsage << "\nRuns PROGRAM (" << glyphplay::ProgramNames()
            << ") on the headless PC in the current directory, driven by SCRIPT, with ARGS as\n"
               "its command line. Time is virtual: a run is deterministic and takes almost no\n"
               "real time. One step a line; blank lines and lines starting with # are skipped:\n"
               "  move X Y, down [BUTTON], up [BUTTON], click X Y, wait MS, type TEXT,\n"
               "  key NAME, line TEXT, shot FILE, dump FILE, expect-pixel X Y N\n"
               "\nExit status: the program's exit code; 0 when the script runs out first\n"
               "(\"glyphplay: still running at end of script\" on standard error); 1 when an\n"
               "expect-pixel fails; 125 for a malformed script.\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  pc::OpenStandardDescriptors();
  if (argc == 2 && std::string_view(argv[1]) == "--help") return Help();
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::cout << "glyphplay " << command_line::Version() << "\n";
    return 0;
  }
  const bool has_arguments = argc > 3 && std::string_view(argv[3]) == "--";
  if (argc != 3 && !has_arguments) return Usage();
  const std::vector<std::string> arguments(argv + (has_arguments ? 4 : argc), argv + argc);
  const std::string program = argv[1];
  if (!glyphplay::IsProgram(program)) {
    std::cerr << "glyphplay: unknown program '" << program << "'\n";
    return Usage();
  }
  std::ifstream file(argv[2], std::ios::binary);
  if (!file) {
    std::cerr << "glyphplay: cannot read script " << argv[2] << "\n";
    return kStatusMalformed;
  }
  std::stringstream text;
  text << file.rdbuf();
  const glyphplay::ParsedScript script = glyphplay::ParseScript(text.str());
  if (!script.ok) {
    std::cerr << "glyphplay: " << argv[2] << ":" << script.error_line << ": " << script.error
              << "\n";
    return kStatusMalformed;
  }
  headless::Reset();
  headless::SetEcho(true);
  headless::Schedule(script.steps);
  return glyphplay::PlayProgram(program, arguments);
}
