// glyphplay PROGRAM SCRIPT [-- ARGS...]: runs one of the programs on the
// headless PC, in the current directory, driven by a script, with ARGS as
// its command line.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/standard_descriptors.h"
#include "tools/program_entry.h"
#include "tools/script.h"

namespace {

constexpr int kStatusMalformed = 125;

int Usage() {
  std::cerr << "usage: glyphplay PROGRAM SCRIPT [-- ARGS...]\n"
               "  PROGRAM: "
            << glyphplay::ProgramNames() << "\n";
  return kStatusMalformed;
}

}  // namespace

int main(int argc, char** argv) {
  pc::OpenStandardDescriptors();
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
