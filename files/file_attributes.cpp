#include "files/file_attributes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>
#include <vector>

#include "files/extended_attributes.h"

namespace files {

namespace {

// As many links as the system itself follows before it reports a loop.
constexpr int kMaxLinks = 40;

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
    if (!link.empty() && link.front() == '/') {
      target = link;
    } else {
      std::string joined = DirectoryPrefix(target);
      joined += link;
      target = std::move(joined);
    }
  }
  return ELOOP;
}

int CheckWritable(const std::string& target) {
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return errno;
  if (IsAppendOnlyOrImmutable(target)) return EPERM;
  return 0;
}

bool DirectoryKeepsItsNames(const std::string& directory) {
  return IsAppendOnlyOrImmutable(directory.empty() ? "." : directory);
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

}  // namespace files
