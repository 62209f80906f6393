#include "editor/palette_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace editor {

PaletteFileResult ReadPaletteFile(const std::string& path) {
  PaletteFileResult result;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    result.error_number = errno;
    return result;
  }
  std::size_t done = 0;
  while (done < result.palette.size()) {
    const ssize_t got = ::read(fd, result.palette.data() + done, result.palette.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      result.error_number = errno;
      ::close(fd);
      return result;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  ::close(fd);
  result.status =
      done == result.palette.size() ? PaletteFileStatus::kRead : PaletteFileStatus::kTooShort;
  return result;
}

}  // namespace editor
