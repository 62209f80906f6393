// Extended attributes and inode flags on Linux.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

#include "files/extended_attributes.h"

namespace files {

namespace {

// The inode flags (chattr) of a file or directory; 0 where there are none.
// It is opened without waiting, as a pipe would make it.
int InodeFlags(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return 0;
  int flags = 0;
  if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) flags = 0;
  ::close(fd);
  return flags;
}

// The names of the file's extended attributes, one after another, each ending
// with a zero byte; none on a file system without them.
std::vector<char> AttributeNames(const std::string& path) {
  for (;;) {
    const ssize_t size = ::llistxattr(path.c_str(), nullptr, 0);
    if (size <= 0) return {};
    std::vector<char> names(static_cast<std::size_t>(size));
    const ssize_t got = ::llistxattr(path.c_str(), names.data(), names.size());
    if (got >= 0) {
      names.resize(static_cast<std::size_t>(got));
      return names;
    }
    if (errno != ERANGE) return {};  // ERANGE: the list grew meanwhile
  }
}

bool CopyAttribute(const std::string& path, const char* name, int fd) {
  for (;;) {
    const ssize_t size = ::lgetxattr(path.c_str(), name, nullptr, 0);
    if (size < 0) return errno == ENODATA;  // gone meanwhile
    std::vector<char> value(static_cast<std::size_t>(size));
    const ssize_t got = ::lgetxattr(path.c_str(), name, value.data(), value.size());
    if (got < 0 && errno == ERANGE) continue;
    if (got < 0) return errno == ENODATA;
    return ::fsetxattr(fd, name, value.data(), static_cast<std::size_t>(got), 0) == 0;
  }
}

}  // namespace

bool CopyExtendedAttributes(const std::string& path, int fd) {
  const std::vector<char> names = AttributeNames(path);
  bool copied = true;
  for (std::size_t at = 0; at < names.size();) {
    const std::string_view name(names.data() + at);
    copied = CopyAttribute(path, name.data(), fd) && copied;
    at += name.size() + 1;
  }
  return copied;
}

bool IsAppendOnlyOrImmutable(const std::string& path) {
  return (InodeFlags(path) & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0;
}

}  // namespace files
