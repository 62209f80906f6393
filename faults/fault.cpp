/*
 * Builds the fault values that readers and writers hand back: a system fault takes its words from
 * strerror, the others carry the caller's words and errno 0.
 */
#include "faults/fault.h"

#include <cstring>

namespace faults {

Fault SystemFault(FaultKind kind, int error_number) {
  return {kind, error_number, std::strerror(error_number)};
}

Fault ContentFault(std::string text) {
  return {FaultKind::kContent, 0, std::move(text)};
}

Fault ShortFault(std::string text) {
  return {FaultKind::kShort, 0, std::move(text)};
}

Fault EncodeFault(std::string text) {
  return {FaultKind::kEncode, 0, std::move(text)};
}

bool IsSystemFault(const Fault& fault) {
  return fault.kind == FaultKind::kOpen || fault.kind == FaultKind::kRead ||
         fault.kind == FaultKind::kWrite;
}

WriteFault WriteFaultOf(int error_number) {
  // Errno 0 stands for success, so it must not become a fault.
  if (error_number == 0) return std::nullopt;
  return SystemFault(FaultKind::kWrite, error_number);
}

}  // namespace faults
