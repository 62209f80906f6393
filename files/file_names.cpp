// The directory search and the questions about names that the programs ask
// before they read or write.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string_view>

#include "files/file_attributes.h"
#include "files/files.h"

namespace files {

namespace {

bool IsDirectory(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The directory a name lies in, as a name to look at: "." for a bare name.
std::string DirectoryToLookAt(const std::string& path) {
  const std::string prefix = DirectoryPrefix(path);
  return prefix.empty() ? "." : prefix;
}

std::filesystem::path Absolute(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return (error ? std::filesystem::path(path) : absolute).lexically_normal();
}

// The file a name would write: its symbolic links followed to the end (a
// dangling one to the name it would make), and its directories resolved.
std::filesystem::path MeantFile(const std::string& path) {
  std::string target;
  if (ResolveLinks(path, target) != 0) target = path;
  std::error_code error;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(Absolute(target), error);
  return error ? Absolute(target) : resolved;
}

}  // namespace

std::uint8_t DosFindFirst(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0) return kFound;
  const int error = errno;
  if (error == ENOTDIR) return kPathNotFound;
  if (error == ENOENT) return IsDirectory(DirectoryToLookAt(path)) ? kFileNotFound : kPathNotFound;
  return static_cast<std::uint8_t>(error);
}

int LookUp(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? 0 : errno;
}

bool SameFile(const std::string& one, const std::string& other) {
  if (Absolute(one) == Absolute(other) || MeantFile(one) == MeantFile(other)) return true;
  struct stat first {
  }, second{};
  return ::stat(one.c_str(), &first) == 0 && ::stat(other.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool IsOwnDirectoryOfFiles(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() ||
      (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    ::close(fd);
    return false;
  }
  DIR* listing = ::fdopendir(fd);  // takes the descriptor
  if (listing == nullptr) {
    ::close(fd);
    return false;
  }
  bool only_files = true;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat entry_info {};
    if (::fstatat(::dirfd(listing), entry->d_name, &entry_info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(entry_info.st_mode)) {
      only_files = false;
      break;
    }
  }
  ::closedir(listing);
  return only_files;
}

void MakeDirectoriesFor(const std::string& path) {
  for (auto slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    ::mkdir(path.substr(0, slash).c_str(), 0700);
  }
}

}  // namespace files
