// Writing a whole file, as every program writes the files it makes.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace pc {

// Writes bytes to path completely or not at all: into a temporary file beside
// the target, renamed over it. On failure an older file of that name is
// intact, no temporary file is left, and the result is the errno (0 on
// success).
int WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace pc
