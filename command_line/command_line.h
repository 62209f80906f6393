// What the programs take on their command line: the window's options, the
// files to start with, --help and --version. The programs' main functions
// and glyphplay read their arguments through here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/pc.h"

namespace command_line {

// One program's line: the files it takes (none, FONT, or FONT and PALETTE),
// whether it takes --data, and what --help says of it.
struct FileArgument {
  std::string name;  // "FONT"
  std::string help;
};

struct ProgramLine {
  std::string name;
  std::string summary;              // what the program does
  std::vector<FileArgument> files;  // the optional files, in order
  bool takes_data_directory = false;
  std::string notes;  // more paragraphs for --help, before the keys
};

// What the program starts with.
struct StartRequest {
  std::vector<std::string> files;  // as given, at most as many as the line names
  std::optional<std::string> data_directory;
  pc::WindowOptions window;
};

struct ParsedLine {
  StartRequest request;
  // Set when the program ends here (--help, --version, a fault): the exit
  // code, and the text for standard output and standard error.
  std::optional<int> exit_code;
  std::string out;
  std::string err;
};

inline constexpr int kExitUsage = 2;

// Reads the arguments after the program's name. --help and --version give
// their text and exit code 0; an unknown option, a bad value or a file too
// many gives one line of usage for standard error and exit code 2.
ParsedLine ParseCommandLine(const ProgramLine& line, const std::vector<std::string>& arguments);

// For a main function: parses argv; --help, --version and faults write their
// text and end the process; otherwise the window takes its options.
StartRequest ReadCommandLine(const ProgramLine& line, int argc, char** argv);

// The usage line: "usage: glyphora [OPTIONS] [FONT] [PALETTE]".
std::string UsageLine(const ProgramLine& line);

// The data directory of an installation: share/glyphora beside the bin/
// directory that holds the running program; empty when that is unknown.
std::string InstalledDataDirectory();

// The version of the tool set, from the build.
std::string Version();

}  // namespace command_line
