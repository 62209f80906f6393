// glyphora09's command line: glyphora09 [OPTIONS] [--data DIR] [FONT].
#include "command_line/command_line.h"
#include "editor09/glyphora09.h"

namespace glyphora09 {

command_line::ProgramLine CommandLine() {
  return {"glyphora09",
          "glyphora09, the font editor in its earlier 0.9 form.",
          {{"FONT", "a font file to start with, loaded as LOAD loads it"}},
          true,
          "Its palette and interface font are read from glyphora.pal and glyphora.dat: from the\n"
          "starting directory, else from the installed data directory (share/glyphora), or\n"
          "from the directory --data names."};
}

// Only the first file name is used; files.font stays unset when the request has none.
StartFiles StartFilesOf(const command_line::StartRequest& request,
                        const std::string& installed_data_directory) {
  StartFiles files;
  if (!request.files.empty()) files.font = request.files[0];
  if (request.data_directory) {
    // A directory given with --data replaces the whole list, so neither the starting directory nor
    // the installed one is put in it.
    files.data_directories = {*request.data_directory};
  } else {
    // The order carries the rule of the help text: the starting directory first, then the
    // installed one, which is left out when its path is empty.
    files.data_directories = {""};
    if (!installed_data_directory.empty()) {
      files.data_directories.push_back(installed_data_directory);
    }
  }
  return files;
}

}  // namespace glyphora09
