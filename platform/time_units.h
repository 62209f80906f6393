// Time in the units the PCs wait in.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace pc {

// The whole milliseconds that cover `us` microseconds: rounded up, so that a
// wait of that many never ends early; at most the largest int.
constexpr int MsCovering(std::uint64_t us) {
  const std::uint64_t ms = us / 1000 + (us % 1000 != 0 ? 1 : 0);
  return static_cast<int>(std::min<std::uint64_t>(ms, std::numeric_limits<int>::max()));
}

}  // namespace pc
