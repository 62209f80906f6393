#include <new>

#include "command_line/command_line.h"
#include "editor/glyphora.h"
#include "files/standard_descriptors.h"
#include "platform/pc.h"

// The heap running out writes the unsaved font where a signal would, then
// the run-time error report of a failed allocation.
int main(int argc, char** argv) {
  files::OpenStandardDescriptors();
  const auto request = command_line::ReadCommandLine(glyphora::CommandLine(), argc, argv);
  try {
    glyphora::RunProgram(glyphora::StartFilesOf(request));
  } catch (const std::bad_alloc&) {
    pc::HeapExhausted();
  }
  return 0;
}
