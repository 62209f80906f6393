// What the file system keeps beside a file's bytes and mode: its extended
// attributes (ACLs among them) and its inode flags. Linux has both; where a
// system has neither, a file has none and nothing is refused for them.
#pragma once

#include <string>

namespace files {

// True when the file or directory is append-only or immutable (chattr +a, +i).
bool IsAppendOnlyOrImmutable(const std::string& path);

// Copies every extended attribute of the file at `path` (a link itself is
// not followed) onto the open file `fd`; false when one could not be set.
bool CopyExtendedAttributes(const std::string& path, int fd);

}  // namespace files
