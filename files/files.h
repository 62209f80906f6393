// The file operations the programs, the tools and both PCs may use: reading a
// file's front, writing a file whole, the directory search and the few
// questions about names that go with them. Nothing above files/ touches
// the file system any other way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "faults/fault.h"

namespace files {

// ---- Reading ----------------------------------------------------------------

// What a name led to when it was opened to be read.
enum class FileKind : std::uint8_t {
  kUnknown,  // the open failed before the kind could be seen
  kRegular,
  kDirectory,
  kDevice,  // a character or block device
  kPipe,
  kSocket,
  kOther,
};

// Why a name that is not a regular file is not read: "not a regular file (a
// named pipe)", "(a device)", "(a directory)", "(a socket)".
std::string NotARegularFile(FileKind kind);

struct FileFront {
  std::vector<std::uint8_t> bytes;  // at most the bytes asked for; fewer if the file is shorter
  FileKind kind = FileKind::kUnknown;
};

// Reads at most max_bytes from the start of the file, opened read-only and
// without waiting: a named pipe or a device, whose open or read could hold the
// program forever, is refused as an open with EACCES (its kind still told), as
// a file the program may not read, in the words of NotARegularFile. A
// directory opens, and reading it fails (a read fault). A fault leaves no
// bytes.
faults::Result<FileFront> ReadFileFront(const std::string& path, std::size_t max_bytes);

// ---- Writing ----------------------------------------------------------------

// Writes bytes to path, and rewrites the file the user means. A file of one
// link whose attributes the copy can take is replaced at once by renaming a
// synced copy over it; any other (more hard links, an owner the copy cannot
// have, a refused rename) is rewritten in place from that synced copy, which is
// not atomic: a failure half-way leaves the copy, holding the new bytes whole,
// beside it.
// Further: a symbolic link is followed to its file (a dangling one creates
// the file it names); an existing file keeps its mode, owner, group, extended
// attributes and ACL, and all its hard links. A file the user may not write
// (its mode, owner, or an append-only or immutable attribute) is refused with
// EACCES or EPERM and left as it was; so is a device or a pipe (EACCES) and a
// directory (EISDIR). The new bytes are synced, and so is the directory. On
// failure an older file of that name is intact and no temporary file is left
// (but for a rewrite in place that failed half-way: its synced temporary copy,
// which holds the new bytes whole, stays); one left by a save that was killed
// goes with the next save in that directory. A failure is a write fault with
// its errno.
faults::WriteFault WriteFileSafely(const std::string& path, std::span<const std::uint8_t> bytes);

// Writes as WriteFileSafely, but a symbolic link at path is not followed:
// it is refused with ELOOP and left as it is, and so is what it names.
faults::WriteFault WriteFileNotThroughLink(const std::string& path,
                                           std::span<const std::uint8_t> bytes);

// Writes bytes completely to a new file at path, which must not exist
// (EEXIST then, and nothing is written); all or nothing as above.
faults::WriteFault WriteNewFile(const std::string& path, std::span<const std::uint8_t> bytes);

// Writes bytes where a script or a command line sends its output. A regular
// file, or a name that does not exist yet, is written all or nothing as by
// WriteFileSafely. A name of one of the program's own open descriptors
// (/dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N) is written to that
// descriptor, after what the program wrote there before; any other existing
// entry that is not a regular file or a directory (a named pipe, a character
// device) is opened and written straight through, waiting for a reader as a
// shell's redirection does.
faults::WriteFault WriteFileOrStream(const std::string& path, std::span<const std::uint8_t> bytes);

// True when WriteFileOrStream would write the name as a stream: one of the
// program's own descriptors, or an existing entry that is neither a regular
// file nor a directory. Such a write cannot be taken back.
bool WritesAsStream(const std::string& path);

// What a write replaced, kept until the caller knows whether the write stands.
struct KeptFile {
  enum class How : std::uint8_t {
    kNothing,  // no write was made
    kMade,     // the write made the file: taking it back removes it
    kLinked,   // the old file lives on under `old_name`, beside the target
    kCopied,   // the old file was rewritten in place; `old_bytes` hold all of it
  };
  How how = How::kNothing;
  std::string target;  // the file written, its links followed
  std::string old_name;
  std::vector<std::uint8_t> old_bytes;
};

// Writes as WriteFileSafely, and keeps the file it replaces whole: when
// the new file is renamed over it, the old file stays linked under a fresh
// name ".kept-XXXXXX" beside it (so nothing of it need be read, and a file the
// user may not read is kept too); when it is rewritten in place, all its bytes
// are read first, and a file that cannot be read is then refused before
// anything is written.
faults::WriteFault WriteFileKeepingOld(const std::string& path, std::span<const std::uint8_t> bytes,
                                       KeptFile& kept);

// Takes the write back: the old file returns to its name with its bytes (and,
// when it was kept by a link, its very inode), or a file the write made is
// removed.
faults::WriteFault PutBackKept(KeptFile& kept);

// The write stands: the name that kept the old file goes.
void ForgetKept(KeptFile& kept);

// ---- Names --------------------------------------------------------------------

// DOS directory search results.
inline constexpr std::uint8_t kFound = 0;
inline constexpr std::uint8_t kFileNotFound = 2;
inline constexpr std::uint8_t kPathNotFound = 3;
inline constexpr std::uint8_t kNoMoreFiles = 18;

// Directory search, find first with attribute mask 63: 0 when the name exists
// (any kind of entry, a dangling symbolic link too), 3 when a directory on its
// path does not exist or is not a directory, 2 when the directory exists but
// the name does not, and the system's error number otherwise. The path is a
// file-system path (UTF-8).
std::uint8_t DosFindFirst(const std::string& path);

// 0 when the path, its symbolic links followed, leads to an entry of any
// kind; else the errno of the look-up (ENOENT for a dangling link).
int LookUp(const std::string& path);

// What the path leads to, its symbolic links followed, seen without opening
// it; kUnknown when it leads to nothing (missing, a dangling link, a loop).
FileKind KindOf(const std::string& path);

// True when the two names mean the same file: the same path once made
// absolute and tidied (whether or not it exists), the same file once symbolic
// links are followed (a dangling link means the file it would make), or two
// names of one existing file (its device and inode).
bool SameFile(const std::string& one, const std::string& other);

// True when `path` is a directory of the user's own (a symbolic link is not
// followed), which nobody else may write and which holds only regular files.
// Its entries are looked at without being opened, so a named pipe among them
// cannot hold the caller.
bool IsOwnDirectoryOfFiles(const std::string& path);

// Makes each missing directory on the way to the file at path (mode 0700 as
// the umask allows), leaving those that exist as they are. A directory that
// cannot be made shows when the file is written.
void MakeDirectoriesFor(const std::string& path);

}  // namespace files
