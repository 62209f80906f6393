// Output that a script or a command line names: a file is written whole, as
// every file the programs make; a pipe, a device or one of the program's own
// descriptors takes the bytes as a stream, as a shell's redirection gives them.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <string_view>

#include "files/files.h"

namespace files {

namespace {

// The open descriptor a name stands for, or -1. Opening such a name anew
// would open its file again at its start, so the bytes would overwrite what
// the program wrote there before instead of following it.
int DescriptorNamed(std::string_view path) {
  if (path == "/dev/stdout") return STDOUT_FILENO;
  if (path == "/dev/stderr") return STDERR_FILENO;
  constexpr std::array<std::string_view, 2> kDescriptorDirectories{"/dev/fd/", "/proc/self/fd/"};
  for (const std::string_view directory : kDescriptorDirectories) {
    if (!path.starts_with(directory)) continue;
    const std::string_view digits = path.substr(directory.size());
    int fd = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), fd);
    if (error == std::errc{} && end == digits.data() + digits.size() && fd >= 0) return fd;
  }
  return -1;
}

// Writes all bytes at the descriptor's position; a descriptor left
// non-blocking by whoever handed it over is waited for.
int WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd ready{.fd = fd, .events = POLLOUT, .revents = 0};
      ::poll(&ready, 1, -1);
      continue;
    }
    if (put <= 0) return put < 0 ? errno : EIO;
    done += static_cast<std::size_t>(put);
  }
  return 0;
}

// What the program wrote to its standard streams goes out first.
int WriteToDescriptor(int fd, std::span<const std::uint8_t> bytes) {
  if (fd == STDOUT_FILENO) {
    std::cout.flush();
    std::fflush(stdout);
  } else if (fd == STDERR_FILENO) {
    std::cerr.flush();
    std::fflush(stderr);
  }
  return WriteAll(fd, bytes);
}

int WriteStraightThrough(const std::string& path, std::span<const std::uint8_t> bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = WriteAll(fd, bytes);
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

}  // namespace

bool WritesAsStream(const std::string& path) {
  if (DescriptorNamed(path) >= 0) return true;
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

faults::WriteFault WriteFileOrStream(const std::string& path, std::span<const std::uint8_t> bytes) {
  if (const int fd = DescriptorNamed(path); fd >= 0) {
    return faults::WriteFaultOf(WriteToDescriptor(fd, bytes));
  }
  if (WritesAsStream(path)) return faults::WriteFaultOf(WriteStraightThrough(path, bytes));
  return WriteFileSafely(path, bytes);
}

}  // namespace files
