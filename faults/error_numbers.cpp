// A failed file operation's errno as the run-time error number the programs
// report.
#include "faults/error_numbers.h"

#include <cerrno>

namespace faults {

int ErrorNumberOf(int system_error, int otherwise) {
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

int ErrorNumberOf(const Fault& fault) {
  return ErrorNumberOf(fault.error_number,
                       fault.kind == FaultKind::kWrite ? kErrorWriteFailed : kErrorReadFault);
}

}  // namespace faults
