#include "platform/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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

FileFront ReadFileFront(const std::string& path, std::size_t max_bytes) {
  FileFront front;
  const int fd = OpenForReading(path);
  if (fd < 0) {
    front.error_number = errno;
    return front;
  }
  front.bytes.resize(max_bytes);
  std::size_t done = 0;
  while (done < max_bytes) {
    const ssize_t got = ::read(fd, front.bytes.data() + done, max_bytes - done);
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
