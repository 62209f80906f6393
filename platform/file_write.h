// Writing a whole file, as every program writes the files it makes.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace pc {

// Writes bytes to path completely or not at all, and rewrites the file the
// user means: a symbolic link is followed to its file (a dangling one creates
// the file it names); an existing file keeps its mode, owner, group, extended
// attributes and ACL, and all its hard links. A file the user may not write
// (its mode, owner, or an append-only or immutable attribute) is refused with
// EACCES or EPERM and left as it was. The new bytes are synced, and so is the
// directory. On failure an older file of that name is intact and no temporary
// file is left (but for a rewrite in place that failed half-way: its synced
// temporary copy, which holds the new bytes whole, stays); one left by a save that was killed goes with the next save in
// that directory. The result is the errno (0 on success).
int WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

// Writes bytes completely to a new file at path, which must not exist
// (EEXIST then, and nothing is written); all or nothing as above.
int WriteNewFile(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace pc
