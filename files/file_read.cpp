// Reading a file from its front, as the programs read every file they only
// read: opened read-only, never past what the caller asks for.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "files/files.h"

namespace files {

namespace {

FileKind KindOf(mode_t mode) {
  if (S_ISREG(mode)) return FileKind::kRegular;
  if (S_ISDIR(mode)) return FileKind::kDirectory;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return FileKind::kDevice;
  if (S_ISFIFO(mode)) return FileKind::kPipe;
  if (S_ISSOCK(mode)) return FileKind::kSocket;
  return FileKind::kOther;
}

}  // namespace

std::string NotARegularFile(FileKind kind) {
  switch (kind) {
    case FileKind::kDirectory:
      return "not a regular file (a directory)";
    case FileKind::kDevice:
      return "not a regular file (a device)";
    case FileKind::kPipe:
      return "not a regular file (a named pipe)";
    case FileKind::kSocket:
      return "not a regular file (a socket)";
    default:
      return "not a regular file";
  }
}

FileKind KindOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? KindOf(info.st_mode) : FileKind::kUnknown;
}

namespace {

// Opens without waiting, and keeps only a regular file or a directory open:
// the descriptor, or -1 with the errno in `error`.
int OpenForReading(const std::string& path, FileKind& kind, int& error) {
  // No controlling terminal is taken by opening a terminal here.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    error = errno;
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    error = errno;
  } else {
    kind = KindOf(info.st_mode);
    if (kind != FileKind::kRegular && kind != FileKind::kDirectory) error = EACCES;
  }
  if (error == 0) return fd;
  ::close(fd);
  return -1;
}

// Room for the whole file as fstat sees it (and one byte more, to see that it
// ends), never more than asked for: a large limit costs nothing for a small file.
std::size_t FirstReadSize(int fd, std::size_t max_bytes) {
  constexpr std::size_t kUnknownSize = std::size_t{64} << 10;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) {
    return std::min(max_bytes, kUnknownSize);
  }
  const auto size = static_cast<std::uint64_t>(info.st_size);
  return size >= max_bytes ? max_bytes : static_cast<std::size_t>(size) + 1;
}

}  // namespace

faults::Result<FileFront> ReadFileFront(const std::string& path, std::size_t max_bytes) {
  faults::Result<FileFront> read;
  FileFront& front = read.value;
  int error = 0;
  const int fd = OpenForReading(path, front.kind, error);
  if (fd < 0) {
    read.fault = faults::SystemFault(faults::FaultKind::kOpen, error);
    if (front.kind != FileKind::kUnknown) read.fault->text = NotARegularFile(front.kind);
    return read;
  }
  front.bytes.resize(FirstReadSize(fd, max_bytes));
  std::size_t done = 0;
  while (done < max_bytes) {
    if (done == front.bytes.size()) {  // the file grew since fstat
      front.bytes.resize(std::min(max_bytes, 2 * front.bytes.size()));
    }
    const ssize_t got = ::read(fd, front.bytes.data() + done, front.bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = errno;
      break;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  ::close(fd);
  front.bytes.resize(error == 0 ? done : 0);
  if (error != 0) read.fault = faults::SystemFault(faults::FaultKind::kRead, error);
  return read;
}

}  // namespace files
