// Whole glyphora09 sessions (see session_run.h).
#include <cstddef>
#include <cstdint>

#include "session_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PlaySessions(fuzz::Program::kGlyphora09, {data, size});
  return 0;
}
