#include <new>

#include "command_line/command_line.h"
#include "editor09/glyphora09.h"
#include "files/standard_descriptors.h"
#include "platform/pc.h"

// The heap running out writes the unsaved font where a signal would, then
// the run-time error report of a failed allocation.
int main(int argc, char** argv) {
  files::OpenStandardDescriptors();
  const auto request = command_line::ReadCommandLine(glyphora09::CommandLine(), argc, argv);
  try {
    glyphora09::RunProgram(
        glyphora09::StartFilesOf(request, command_line::InstalledDataDirectory()));
  } catch (const std::bad_alloc&) {
    pc::HeapExhausted();
  }
  return 0;
}
