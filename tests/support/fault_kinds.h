// What the tests compare of a fault: its kind, or none where there is none.
#pragma once

#include <optional>

#include "faults/fault.h"

namespace test_support {

inline std::optional<faults::FaultKind> KindOf(const std::optional<faults::Fault>& fault) {
  if (!fault) return std::nullopt;
  return fault->kind;
}

}  // namespace test_support
