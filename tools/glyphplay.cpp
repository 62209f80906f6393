// glyphplay [--trace] PROGRAM SCRIPT [-- ARGS...]: runs one of the programs on
// the headless PC, in the current directory, driven by a script, with ARGS as
// its command line.
#include <charconv>
#include <cstdint>
#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "command_line/command_line.h"
#include "faults/error_numbers.h"
#include "files/standard_descriptors.h"
#include "platform/headless/headless.h"
#include "platform/pc.h"
#include "tools/program_entry.h"
#include "tools/script.h"
#include "tools/script_file.h"

namespace {

constexpr int kStatusMalformed = 125;

constexpr const char* kUsage =
    "usage: glyphplay [--trace] [--max-virtual-ms N] PROGRAM SCRIPT [-- ARGS...]\n";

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
               "  key NAME, line TEXT, shot FILE, dump FILE, expect-pixel X Y N,\n"
               "  settle [MAX_MS]\n"
               "--trace writes each step with its virtual time to standard error, and every\n"
               "keystroke the program flushed unread and every press it never sampled.\n"
               "--max-virtual-ms N ends a run whose virtual time would pass N ms (default\n"
               "86400000, a day). A wait in which the program only polls costs no real time.\n"
               "\nExit status: the program's exit code; 0 when the script runs out first\n"
               "(\"glyphplay: still running at end of script\" on standard error); 1 when an\n"
               "expect step fails, a settle runs out or a shot or dump cannot be written; 125\n"
               "for a malformed script, one over 16 MiB, a line over 64 KiB or a script that\n"
               "is not a regular file; 124 when the run would pass --max-virtual-ms; 203 when\n"
               "the heap runs out.\n";
  return 0;
}

struct Invocation {
  bool trace = false;
  std::uint64_t max_virtual_ms = headless::kDefaultMaxVirtualMs;
  std::string program;
  std::string script;
  std::vector<std::string> arguments;
};

bool ReadNumber(std::string_view text, std::uint64_t& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

// The options before PROGRAM, in any order.
bool ReadOptions(int argc, char** argv, int& first, Invocation& invocation) {
  while (first < argc) {
    const std::string_view option = argv[first];
    if (option == "--trace") {
      invocation.trace = true;
      ++first;
    } else if (option == "--max-virtual-ms") {
      if (first + 1 >= argc || !ReadNumber(argv[first + 1], invocation.max_virtual_ms)) {
        return false;
      }
      first += 2;
    } else {
      return true;
    }
  }
  return true;
}

bool ReadInvocation(int argc, char** argv, Invocation& invocation) {
  int first = 1;
  if (!ReadOptions(argc, argv, first, invocation)) return false;
  const int rest = argc - first;
  const bool has_arguments = rest > 2 && std::string_view(argv[first + 2]) == "--";
  if (rest != 2 && !has_arguments) return false;
  invocation.program = argv[first];
  invocation.script = argv[first + 1];
  if (has_arguments) invocation.arguments.assign(argv + first + 3, argv + argc);
  return true;
}

int Play(const Invocation& invocation) {
  if (!glyphplay::IsProgram(invocation.program)) {
    std::cerr << "glyphplay: unknown program '" << glyphplay::Quoted(invocation.program) << "'\n";
    return Usage();
  }
  const glyphplay::ScriptFile file = glyphplay::ReadScriptFile(invocation.script);
  if (!file.ok()) {
    std::cerr << "glyphplay: cannot read script " << invocation.script << ": " << file.fault->text
              << "\n";
    return kStatusMalformed;
  }
  const glyphplay::ParsedScript script = glyphplay::ParseScript(file.value);
  if (!script.ok) {
    std::cerr << "glyphplay: " << invocation.script << ":" << script.error_line << ": "
              << script.error << "\n";
    return kStatusMalformed;
  }
  glyphplay::ResetEveryLayer();
  headless::SetEcho(true);
  headless::SetTrace(invocation.trace);
  headless::SetMaxVirtualMs(invocation.max_virtual_ms);
  headless::Schedule(script.steps);
  return glyphplay::PlayProgram(invocation.program, invocation.arguments);
}

}  // namespace

int main(int argc, char** argv) {
  files::OpenStandardDescriptors();
  if (argc == 2 && std::string_view(argv[1]) == "--help") return Help();
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::cout << "glyphplay " << command_line::Version() << "\n";
    return 0;
  }
  try {
    Invocation invocation;
    if (!ReadInvocation(argc, argv, invocation)) return Usage();
    return Play(invocation);
  } catch (const std::bad_alloc&) {
    // The heap running out, in the script as in the program, is the report.
    std::cerr << "Runtime error " << faults::kErrorOutOfMemory << " at allocate: heap\n";
    return faults::kErrorOutOfMemory;
  }
}
