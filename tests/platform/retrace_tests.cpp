#include <gtest/gtest.h>

#include <cstdint>

#include "platform/retrace.h"

namespace {

TEST(InVerticalRetrace, LastTenthOfEachOf70FramesASecond) {
  EXPECT_FALSE(pc::InVerticalRetrace(0));
  EXPECT_FALSE(pc::InVerticalRetrace(12857));
  EXPECT_TRUE(pc::InVerticalRetrace(12858));
  EXPECT_TRUE(pc::InVerticalRetrace(14285));
  EXPECT_FALSE(pc::InVerticalRetrace(14286));  // the next frame begins
  int retraces = 0, retrace_us = 0;
  bool before = false;
  for (std::uint64_t us = 0; us < 1'000'000; ++us) {
    const bool now = pc::InVerticalRetrace(us);
    retraces += now && !before;
    retrace_us += now;
    before = now;
  }
  EXPECT_EQ(retraces, 70);
  EXPECT_EQ(retrace_us, 100'000);
}

// A wait of the time it gives ends within the microsecond before the
// retrace begins, at every moment of a second.
TEST(UsUntilRetrace, EndsAtTheNextRetraceAndIsZeroInOne) {
  EXPECT_EQ(pc::UsUntilRetrace(0), 12857u);
  EXPECT_EQ(pc::UsUntilRetrace(12858), 0u);
  for (std::uint64_t us = 0; us < 1'000'000; ++us) {
    const std::uint64_t wait_us = pc::UsUntilRetrace(us);
    if (pc::InVerticalRetrace(us)) {
      ASSERT_EQ(wait_us, 0u) << us;
      continue;
    }
    if (wait_us > 0) {
      ASSERT_FALSE(pc::InVerticalRetrace(us + wait_us - 1)) << us;
    }
    ASSERT_TRUE(pc::InVerticalRetrace(us + wait_us + 1)) << us;
  }
}

}  // namespace
