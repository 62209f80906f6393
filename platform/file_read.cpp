#include "platform/file_read.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace pc {

FileFront ReadFileFront(const std::string& path, std::size_t max_bytes) {
  FileFront front;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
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
