// The run-time error numbers: the exit code of a program that ends with a
// report, and the number a failed file operation is reported as.
#pragma once

#include "faults/fault.h"

namespace faults {

inline constexpr int kErrorFileNotFound = 2;
inline constexpr int kErrorPathNotFound = 3;
inline constexpr int kErrorTooManyFiles = 4;
inline constexpr int kErrorAccessDenied = 5;
inline constexpr int kErrorReadShort = 100;
inline constexpr int kErrorWriteFailed = 101;
inline constexpr int kErrorInvalidNumber = 106;
inline constexpr int kErrorNotAFont = 110;
inline constexpr int kErrorBadBitmap = 111;
inline constexpr int kErrorLinkLoop = 160;   // a symbolic-link loop on the path
inline constexpr int kErrorReadFault = 162;  // a read that failed (not a short one)
inline constexpr int kErrorOutOfMemory = 203;

// The run-time error number for a failed file operation's errno: file not
// found, path not found (a name too long too), too many files open, access
// denied, a symbolic-link loop or out of memory where the errno says so, else
// `otherwise` (kErrorReadFault for a read, kErrorWriteFailed for a write).
int ErrorNumberOf(int system_error, int otherwise);
// The same for a fault the system reported: `otherwise` is kErrorWriteFailed
// for a write fault, else kErrorReadFault.
int ErrorNumberOf(const Fault& fault);

}  // namespace faults
