// The services that both emulated PCs provide in the same way: the mouse
// driver's counted show and hide and its ranges, and the DOS directory search
// over the Linux file system.
#include <sys/stat.h>

#include <cerrno>

#include "platform/devices.h"
#include "platform/pc.h"

namespace pc {

void MouseDriverReset() {
  ResetMouseDriver(TheMachine().mouse);
}

void MouseDriverShow() {
  auto& mouse = TheMachine().mouse;
  if (mouse.show_counter < 0) ++mouse.show_counter;
}

void MouseDriverHide() {
  --TheMachine().mouse.show_counter;
}

void MouseDriverSetColumnRange(std::uint16_t min, std::uint16_t max) {
  auto& mouse = TheMachine().mouse;
  mouse.column_min = min;
  mouse.column_max = max;
}

void MouseDriverSetRowRange(std::uint16_t min, std::uint16_t max) {
  auto& mouse = TheMachine().mouse;
  mouse.row_min = min;
  mouse.row_max = max;
}

namespace {

bool IsDirectory(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string DirectoryPart(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

std::uint8_t DosFindFirst(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0) return kFound;
  const int error = errno;
  if (error == ENOTDIR) return kPathNotFound;
  if (error == ENOENT) return IsDirectory(DirectoryPart(path)) ? kFileNotFound : kPathNotFound;
  return static_cast<std::uint8_t>(error);
}

int RunTimeErrorNumber(int system_error, int otherwise) {
  switch (system_error) {
    case ENOENT:
      return kErrorFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
      return kErrorPathNotFound;
    case EMFILE:
    case ENFILE:
      return kErrorTooManyFiles;
    case ELOOP:
      return kErrorLinkLoop;
    case ENOMEM:
      return kErrorOutOfMemory;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
      return kErrorAccessDenied;
    default:
      return otherwise;
  }
}

}  // namespace pc
