#include "tools/script_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tools/script.h"

namespace glyphplay {

namespace {

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string TooLarge() {
  return "larger than " + std::to_string(kMaxScriptBytes / (1024 * 1024)) + " MiB";
}

// Reads at most one byte more than a script may hold.
std::string ReadBounded(int fd, std::string& error) {
  std::string text(kMaxScriptBytes + 1, '\0');
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t got = ::read(fd, text.data() + done, text.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = std::strerror(errno);
      return {};
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  if (done > kMaxScriptBytes) {
    error = TooLarge();
    return {};
  }
  text.resize(done);
  return text;
}

}  // namespace

ScriptFile ReadScriptFile(const std::string& path) {
  ScriptFile file;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    file.error = std::strerror(errno);
    return file;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    file.error = std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    file.error = KindOf(info.st_mode) + ", not a script file";
  } else if (static_cast<std::uint64_t>(info.st_size) > kMaxScriptBytes) {
    file.error = TooLarge();
  } else {
    file.text = ReadBounded(fd, file.error);
  }
  ::close(fd);
  return file;
}

}  // namespace glyphplay
