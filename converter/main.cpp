// glyphcut on the window PC: the dialogue on the terminal, the picture and the
// sample in the window.
#include <new>

#include "command_line/command_line.h"
#include "converter/glyphcut.h"
#include "faults/error_numbers.h"
#include "files/standard_descriptors.h"
#include "platform/pc.h"

// The heap running out is the run-time error report of a failed allocation.
int main(int argc, char** argv) {
  files::OpenStandardDescriptors();
  command_line::ReadCommandLine(glyphcut::CommandLine(), argc, argv);
  try {
    glyphcut::RunProgram();
  } catch (const std::bad_alloc&) {
    pc::RunTimeError(faults::kErrorOutOfMemory, "allocate", "heap");
  }
  return 0;
}
