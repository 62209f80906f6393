#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "pictures/vga_colour.h"

namespace {

// Every level, each way, against the arithmetic written out: a DAC value v
// shows as 4v + v/16, within a level of the exact v * 255 / 63.
TEST(VgaColour, EveryLevelBothWays) {
  for (int v = 0; v < 64; ++v) {
    const int shown = pictures::ShownLevelOf(static_cast<std::uint8_t>(v));
    EXPECT_EQ(shown, 4 * v + v / 16) << v;
    EXPECT_LT(std::abs(shown * 63 - v * 255), 63) << v;
    EXPECT_EQ(pictures::DacLevelOf(static_cast<std::uint8_t>(shown)), v) << v;
    // Bits above the sixth are not part of a DAC value.
    EXPECT_EQ(pictures::ShownLevelOf(static_cast<std::uint8_t>(v | 0xC0)), shown) << v;
  }
  EXPECT_EQ(pictures::ShownLevelOf(63), 255);
  for (int level = 0; level < 256; ++level) {
    const auto l = static_cast<std::uint8_t>(level);
    EXPECT_EQ(pictures::DacLevelOf(l), level / 4) << level;
    EXPECT_EQ(pictures::ShownLevelOfFileLevel(l), 4 * (level / 4) + level / 64) << level;
  }
}

}  // namespace
