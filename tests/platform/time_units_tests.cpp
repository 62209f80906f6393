#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/time_units.h"

namespace {

TEST(TimeUnits, MsCoveringRoundsUpAndStopsAtTheLargestInt) {
  struct Case {
    std::uint64_t us;
    int ms;
  };
  constexpr int kMax = std::numeric_limits<int>::max();
  for (const Case& c :
       {Case{0, 0}, Case{1, 1}, Case{999, 1}, Case{1000, 1}, Case{1001, 2}, Case{2'500'000, 2500},
        Case{std::uint64_t{kMax} * 1000, kMax}, Case{std::uint64_t{kMax} * 1000 + 1, kMax},
        Case{std::numeric_limits<std::uint64_t>::max(), kMax}}) {
    EXPECT_EQ(pc::MsCovering(c.us), c.ms) << c.us;
  }
}

}  // namespace
