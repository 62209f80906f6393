#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "editor/resources/resources.h"

namespace {

std::uint32_t EntryOf(int entry) {
  const pictures::Palette& palette = editor::DefaultPalette();
  return static_cast<std::uint32_t>(palette[3 * entry] << 16 | palette[3 * entry + 1] << 8 |
                                    palette[3 * entry + 2]);
}

int ComponentOf(int entry, int component) {
  return editor::DefaultPalette()[3 * entry + component];
}

TEST(DefaultPalette, FixedEntriesAreExact) {
  struct Case {
    int entry;
    std::uint32_t rgb;
  };
  const Case kCases[] = {
      // The 16 EGA colours.
      {0, 0x000000},
      {1, 0x0000AA},
      {2, 0x00AA00},
      {3, 0x00AAAA},
      {4, 0xAA0000},
      {5, 0xAA00AA},
      {6, 0xAA5500},
      {7, 0xAAAAAA},
      {8, 0x555555},
      {9, 0x5555FF},
      {10, 0x55FF55},
      {11, 0x55FFFF},
      {12, 0xFF5555},
      {13, 0xFF55FF},
      {14, 0xFFFF55},
      {15, 0xFFFFFF},
      // The grey levels.
      {16, 0xEFEFEF},
      {17, 0xE0E0E0},
      {18, 0xD0D0D0},
      {19, 0xC5C5C5},
      {20, 0xBABABA},
      {21, 0xAAAAAA},
      {22, 0x9F9F9F},
      {23, 0x8F8F8F},
      {24, 0x808080},
      {25, 0x757575},
      {26, 0x656565},
      {27, 0x5A5A5A},
      {28, 0x4A4A4A},
      {29, 0x3F3F3F},
      {30, 0x2F2F2F},
      {31, 0x202020},
      // Each group's first and last entries.
      {32, 0xFFDADA},
      {47, 0x400000},
      {48, 0xFFEADA},
      {63, 0x402000},
      {64, 0xFFFFDA},
      {79, 0x404000},
      {80, 0xFAFFDA},
      {95, 0x2A4000},
      {96, 0xDAFFDA},
      {111, 0x054000},
      {112, 0xDAFFFF},
      {127, 0x004040},
      {128, 0xDAEFFF},
      {143, 0x002540},
      {144, 0xDADAFF},
      {159, 0x000040},
      {160, 0xF0DAFF},
      {175, 0x2A0040},
      {176, 0xFFDAFF},
      {191, 0x400040},
      {192, 0xFFEADF},
      {223, 0x2A200F},
      {224, 0xDF0000},
      {254, 0xBF0000},
      {255, 0xFFFFFF},
      // The interface font's blue ramp.
      {146, 0x9F9FFF},
      {148, 0x5F60FF},
      {150, 0x2025FF},
      {152, 0x0005E5},
      {154, 0x0000B5},
      {156, 0x000085},
      {158, 0x00005A},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(EntryOf(c.entry), c.rgb)
        << "entry " << c.entry << " is " << std::hex << EntryOf(c.entry);
  }
}

TEST(DefaultPalette, GroupsDarkenSmoothlyFromFirstToLast) {
  struct Group {
    int first;
    int last;
  };
  const Group kGroups[] = {{16, 31},   {32, 47},   {48, 63},   {64, 79},   {80, 95},   {96, 111},
                           {112, 127}, {128, 143}, {144, 159}, {160, 175}, {176, 191}, {192, 223}};
  for (const Group& group : kGroups) {
    for (int entry = group.first + 1; entry <= group.last; ++entry) {
      for (int c = 0; c < 3; ++c) {
        EXPECT_LE(ComponentOf(entry, c), ComponentOf(entry - 1, c))
            << "entry " << entry << " component " << c;
        // No jumps: a step is at most the largest step between two fixed
        // neighbours of the groups (the blue ramp's 146 -> 148 is 64).
        EXPECT_LE(ComponentOf(entry - 1, c) - ComponentOf(entry, c), 0x40)
            << "entry " << entry << " component " << c;
      }
    }
  }
}

TEST(DefaultPalette, HueCircleIsFullySaturated) {
  for (int entry = 224; entry <= 254; ++entry) {
    const int red = ComponentOf(entry, 0), green = ComponentOf(entry, 1),
              blue = ComponentOf(entry, 2);
    EXPECT_EQ(std::min({red, green, blue}), 0) << "entry " << entry;
    EXPECT_GE(std::max({red, green, blue}), 0x6F) << "entry " << entry;
  }
  // It passes through green and blue, not only shades of red.
  bool green_seen = false, blue_seen = false;
  for (int entry = 224; entry <= 254; ++entry) {
    green_seen |= ComponentOf(entry, 1) == 0xDF && ComponentOf(entry, 0) == 0;
    blue_seen |= ComponentOf(entry, 2) == 0xDF && ComponentOf(entry, 1) == 0;
  }
  EXPECT_TRUE(green_seen);
  EXPECT_TRUE(blue_seen);
}

}  // namespace
