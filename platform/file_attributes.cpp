#include "platform/file_attributes.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

namespace pc {

namespace {

// As many links as the system itself follows before it reports a loop.
constexpr int kMaxLinks = 40;

// The inode flags (chattr) of a file or directory; 0 where there are none.
int InodeFlags(const std::string& path, int open_flags) {
  const int fd = ::open(path.c_str(), open_flags | O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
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

}  // namespace

std::string DirectoryPrefix(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

int ResolveLinks(const std::string& path, std::string& target) {
  target = path;
  for (int links = 0; links <= kMaxLinks; ++links) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0) {
      return errno == ENOENT ? 0 : errno;  // a name that does not exist yet is the file to make
    }
    if (!S_ISLNK(info.st_mode)) return 0;
    std::vector<char> text(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
    const ssize_t got = ::readlink(target.c_str(), text.data(), text.size());
    if (got < 0) return errno;
    const std::string link(text.data(), static_cast<std::size_t>(got));
    target = !link.empty() && link.front() == '/' ? link : DirectoryPrefix(target) + link;
  }
  return ELOOP;
}

int CheckWritable(const std::string& target) {
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return errno;
  if ((InodeFlags(target, 0) & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0) return EPERM;
  return 0;
}

bool DirectoryKeepsItsNames(const std::string& directory) {
  const std::string path = directory.empty() ? "." : directory;
  return (InodeFlags(path, O_DIRECTORY) & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0;
}

bool CopyAttributes(const struct stat& original, const std::string& original_path, int fd) {
  const mode_t mode = original.st_mode & 07777;
  // The owner first: a change of owner clears the set-id bits that the mode
  // then puts back; the attributes last, since an ACL sets the group bits.
  struct stat now {};
  if (::fstat(fd, &now) != 0) return false;
  if ((now.st_uid != original.st_uid || now.st_gid != original.st_gid) &&
      ::fchown(fd, original.st_uid, original.st_gid) != 0) {
    return false;
  }
  if (::fchmod(fd, mode) != 0) return false;
  const bool attributes = CopyExtendedAttributes(original_path, fd);
  if (::fstat(fd, &now) != 0) return false;
  // The system drops a setgid bit that the saving user may not set.
  return attributes && now.st_uid == original.st_uid && now.st_gid == original.st_gid &&
         (now.st_mode & 07777) == mode;
}

}  // namespace pc
