// The temporary files of a save: opened beside the file they will replace,
// locked by their writer for as long as it holds them, and given a name only
// when one is needed. A name of a writer that is gone (killed mid-save) is
// recognised by its lock being free, and removed by the next save there.
#pragma once

#include <string>

namespace files {

// Temporary names begin with this, in the directory of the file they serve.
inline constexpr const char* kTemporaryPrefix = ".saving-";

struct TemporaryFile {
  int fd = -1;
  std::string directory;  // ends with '/' unless empty (the working directory)
  std::string name;       // the full path once the file has a name; empty while it has none
};

// Opens a new, empty, locked temporary file in `directory` (as a path prefix:
// "" or ending with '/'), without a name where the file system allows that.
// Returns the errno (0 on success).
int OpenTemporary(const std::string& directory, TemporaryFile& file);

// Gives a nameless temporary file a fresh temporary name (nothing when it has
// one). Returns the errno.
int NameTemporary(TemporaryFile& file);

// Makes the temporary file appear as `path`, which must not exist: it cannot
// replace a file. Its temporary name, if any, goes. Returns the errno (EEXIST
// when the name is taken).
int LinkTemporaryAs(TemporaryFile& file, const std::string& path);

// Gives the existing file `path` one more name: `directory` + `prefix` + six
// random letters, stored in `name`. Returns the errno of link (0 on success).
int LinkUnderFreshName(const std::string& path, const std::string& directory, const char* prefix,
                       std::string& name);

// Closes the file and removes its name, if it still has one.
void DiscardTemporary(TemporaryFile& file);

// Removes the temporary files in `directory` that no running writer holds.
void RemoveStaleTemporaries(const std::string& directory);

// Syncs the directory's entries to the disk. Returns the errno (0 also where
// the file system cannot sync a directory).
int SyncDirectory(const std::string& directory);

}  // namespace files
