// Reading a file from its front, as the programs read every file they only
// read: opened read-only, never past what the caller asks for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pc {

struct FileFront {
  std::vector<std::uint8_t> bytes;  // at most the bytes asked for; fewer if the file is shorter
  int error_number = 0;             // errno of a failed open or read; 0 when read
};

// Opens a file to read it, without waiting: a named pipe or a device, whose
// open or read could hold the program forever, is refused with EACCES, as a
// file the program may not read. A directory opens (reading it fails).
// Returns the descriptor, or -1 with errno set.
int OpenForReading(const std::string& path);

// Reads at most max_bytes from the start of the file.
FileFront ReadFileFront(const std::string& path, std::size_t max_bytes);

}  // namespace pc
