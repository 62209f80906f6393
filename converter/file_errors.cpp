#include "converter/file_errors.h"

#include <cerrno>

#include "platform/pc.h"

namespace glyphcut {

int FileErrorNumber(int error, int otherwise) {
  switch (error) {
    case ENOENT:
      return pc::kErrorFileNotFound;
    case ENOTDIR:
      return pc::kErrorPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
      return pc::kErrorAccessDenied;
    default:
      return otherwise;
  }
}

}  // namespace glyphcut
