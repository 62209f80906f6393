#include "files/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace files {

namespace {

std::string DirectoryOrDot(const std::string& directory) {
  return directory.empty() ? "." : directory;
}

// A file the file system keeps nameless until it is linked: a kill at any
// moment leaves nothing behind. -1 where the file system does not offer it.
int OpenNameless(const std::string& directory) {
  return ::open(DirectoryOrDot(directory).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
}

// A locked file under a fresh temporary name. The lock is taken before the
// name is checked again: a stale-file sweep that came in between may have
// removed it, and then another name is made.
int OpenNamed(const std::string& directory, TemporaryFile& file) {
  for (;;) {
    std::string name = directory + kTemporaryPrefix + "XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat held {
    }, named{};
    if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &held) == 0 &&
        ::lstat(name.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
        held.st_dev == named.st_dev) {
      file.fd = fd;
      file.name = std::move(name);
      return 0;
    }
    ::close(fd);
  }
}

std::string ProcPath(int fd) {
  return "/proc/self/fd/" + std::to_string(fd);
}

// Links a nameless file's inode under `path`: through /proc, which needs no
// privilege, else by the descriptor itself.
int LinkNameless(int fd, const std::string& path) {
  if (::linkat(AT_FDCWD, ProcPath(fd).c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
    return 0;
  }
  const int error = errno;
  if (error == EEXIST) return error;
  if (::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0) return 0;
  return errno == EEXIST ? EEXIST : error;
}

// Six letters or digits, as mkstemp's, of the system's random bytes (a
// std::random_device first asks the processor what it offers, which a
// virtual machine answers slowly).
std::string RandomSuffix() {
  static constexpr std::string_view kAlphabet =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::array<unsigned char, 6> bytes{};
  if (::getentropy(bytes.data(), bytes.size()) != 0) {
    // Not to be had: a name the attempts then go on from.
    static unsigned counter = 0;
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(counter++);
  }
  std::string suffix;
  for (const unsigned char byte : bytes) suffix += kAlphabet[byte % kAlphabet.size()];
  return suffix;
}

bool IsTemporaryName(std::string_view name) {
  return name.substr(0, std::strlen(kTemporaryPrefix)) == kTemporaryPrefix;
}

// Removes one temporary file when nobody holds its lock. The file is opened
// without following a link and without waiting.
void RemoveIfStale(int directory_fd, const char* name) {
  const int fd = ::openat(directory_fd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    ::unlinkat(directory_fd, name, 0);
  }
  ::close(fd);
}

// The answer of a file system that keeps no hard links at all (the
// browser's refuses every link with EMLINK): a fresh temporary file has one
// link, so it cannot mean too many of them.
bool HasNoHardLinks(int error) {
  return error == EMLINK || error == ENOSYS || error == EOPNOTSUPP;
}

// Where no link can be made, the named file moves to `path` once the name is
// seen free; nothing else writes the directory in between there.
int MoveNamedTo(TemporaryFile& file, const std::string& path) {
  struct stat existing {};
  if (::lstat(path.c_str(), &existing) == 0) return EEXIST;
  if (::rename(file.name.c_str(), path.c_str()) != 0) return errno;
  file.name.clear();
  return 0;
}

}  // namespace

int OpenTemporary(const std::string& directory, TemporaryFile& file) {
  file = TemporaryFile{};
  file.directory = directory;
  const int fd = OpenNameless(directory);
  if (fd >= 0) {
    ::flock(fd, LOCK_EX);  // held by every name it will ever get
    file.fd = fd;
    return 0;
  }
  const int error = errno;
  // A directory that cannot take a new file is the answer; any other refusal
  // means only that the file system has no nameless files.
  if (error == EACCES || error == EPERM || error == ENOENT || error == ENOTDIR || error == EROFS ||
      error == ENOSPC || error == EDQUOT || error == ELOOP || error == ENAMETOOLONG) {
    return error;
  }
  return OpenNamed(directory, file);
}

int NameTemporary(TemporaryFile& file) {
  if (!file.name.empty()) return 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = file.directory + kTemporaryPrefix + RandomSuffix();
    const int error = LinkNameless(file.fd, name);
    if (error == 0) {
      file.name = std::move(name);
      return 0;
    }
    if (error != EEXIST) return error;
  }
  return EEXIST;
}

int LinkTemporaryAs(TemporaryFile& file, const std::string& path) {
  if (file.name.empty()) return LinkNameless(file.fd, path);
  if (::link(file.name.c_str(), path.c_str()) != 0) {
    const int error = errno;
    return HasNoHardLinks(error) ? MoveNamedTo(file, path) : error;
  }
  ::unlink(file.name.c_str());
  file.name.clear();
  return 0;
}

int LinkUnderFreshName(const std::string& path, const std::string& directory, const char* prefix,
                       std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string fresh = directory + prefix + RandomSuffix();
    if (::link(path.c_str(), fresh.c_str()) == 0) {
      name = std::move(fresh);
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

void DiscardTemporary(TemporaryFile& file) {
  if (!file.name.empty()) ::unlink(file.name.c_str());
  file.name.clear();
  if (file.fd >= 0) ::close(file.fd);
  file.fd = -1;
}

void RemoveStaleTemporaries(const std::string& directory) {
  DIR* listing = ::opendir(DirectoryOrDot(directory).c_str());
  if (listing == nullptr) return;
  const int directory_fd = ::dirfd(listing);
  while (const dirent* entry = ::readdir(listing)) {
    if (IsTemporaryName(entry->d_name)) RemoveIfStale(directory_fd, entry->d_name);
  }
  ::closedir(listing);
}

int SyncDirectory(const std::string& directory) {
  const int fd = ::open(DirectoryOrDot(directory).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return 0;  // a directory we may not read cannot be synced; the rename stands
  int error = 0;
  if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) error = errno;
  ::close(fd);
  return error;
}

}  // namespace files
