// make_glyphora09_data DIRECTORY: writes glyphora09's "glyphora.pal" and
// "glyphora.dat" into DIRECTORY, from glyphora's built-in resources. Run by
// the build; exit status 1 when a file could not be written.
#include <sys/stat.h>

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "editor09/data_files.h"
#include "files/files.h"

namespace {

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const faults::WriteFault fault = files::WriteFileSafely(path, bytes);
  if (!fault) return true;
  std::cerr << "make_glyphora09_data: cannot write " << path << ": " << fault->text << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_glyphora09_data DIRECTORY\n";
    return 1;
  }
  // Built for the browser's toolchain and run under node, a program starts
  // with a umask of 0777, which would leave the new files mode 0000 and the
  // next build unable to rewrite them: they take the usual 0644 then. Any
  // other umask is the person's own and stays.
  if (const mode_t mask = ::umask(022); mask != 0777) ::umask(mask);
  const std::string directory = argv[1];
  const bool palette =
      WriteFile(directory + "/" + glyphora09::kPaletteFileName, glyphora09::BuiltPaletteFile());
  const bool data =
      WriteFile(directory + "/" + glyphora09::kDataFileName, glyphora09::BuiltDataFile());
  return palette && data ? 0 : 1;
}
