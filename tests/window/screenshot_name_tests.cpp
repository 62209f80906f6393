#include <gtest/gtest.h>

#include "platform/window/screenshot_name.h"

namespace {

TEST(ScreenshotName, NamesTheProgramAndTheSecondAndNumbersTheNextOnes) {
  std::tm time{};
  time.tm_year = 2024 - 1900;
  time.tm_mon = 0;
  time.tm_mday = 31;
  time.tm_hour = 23;
  time.tm_min = 5;
  time.tm_sec = 9;
  EXPECT_EQ(window::ScreenshotName("glyphora", time, 1), "glyphora-20240131-230509.png");
  EXPECT_EQ(window::ScreenshotName("glyphcut", time, 2), "glyphcut-20240131-230509-2.png");
  EXPECT_EQ(window::ScreenshotName("glyphora09", time, 12), "glyphora09-20240131-230509-12.png");
}

}  // namespace
