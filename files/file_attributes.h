// What a save must find out about the file it replaces, and keep of it.
#pragma once

#include <sys/stat.h>

#include <string>

namespace files {

// The file a path means: symbolic links followed to the name at their end,
// which need not exist (a dangling link names the file to create). Returns the
// errno (ELOOP after too many links).
int ResolveLinks(const std::string& path, std::string& target);

// The directory part of a path as a prefix to put before a name: everything
// up to and with its last '/', or "" when it has none.
std::string DirectoryPrefix(const std::string& path);

// 0 when the saving user may write the existing file `target`; else the errno
// of the refusal (EACCES by its mode or ownership, EPERM when it is
// append-only or immutable, EROFS on a read-only file system).
int CheckWritable(const std::string& target);

// True when the directory takes new names but cannot rename or remove any
// (append-only or immutable).
bool DirectoryKeepsItsNames(const std::string& directory);

// Gives the file open as `fd` the owner, group, mode and extended attributes
// (ACLs included) of `original`, the file at `original_path`. True when all of
// them now match; false when the saving user could not set some of them.
bool CopyAttributes(const struct stat& original, const std::string& original_path, int fd);

}  // namespace files
