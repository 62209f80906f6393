#include <new>

#include "editor09/glyphora09.h"
#include "platform/pc.h"
#include "platform/standard_descriptors.h"

// The heap running out is the run-time error report of a failed allocation.
int main() {
  pc::OpenStandardDescriptors();
  try {
    glyphora09::RunProgram();
  } catch (const std::bad_alloc&) {
    pc::RunTimeError(pc::kErrorOutOfMemory, "allocate", "heap");
  }
  return 0;
}
