#include "platform/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace pc {

int OpenForReading(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat info {};
  int error = 0;
  if (::fstat(fd, &info) != 0) {
    error = errno;
  } else if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
    error = EACCES;
  }
  if (error == 0) return fd;
  ::close(fd);
  errno = error;
  return -1;
}

namespace {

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

FileFront ReadFileFront(const std::string& path, std::size_t max_bytes) {
  FileFront front;
  const int fd = OpenForReading(path);
  if (fd < 0) {
    front.error_number = errno;
    return front;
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
      front.error_number = errno;
      break;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  ::close(fd);
  front.bytes.resize(front.error_number == 0 ? done : 0);
  return front;
}

}  // namespace pc
