#include <gtest/gtest.h>

#include "platform/window/video_start.h"

namespace {

using window::ComposeCacheDirectory;
using window::EnvironmentSetting;
using window::VideoStartFacts;
using window::VideoStartSettings;

TEST(ComposeCacheDirectory, FollowsTheCacheHomeElseHome) {
  EXPECT_EQ(ComposeCacheDirectory("/c", "/h"), "/c/glyphora/compose");
  EXPECT_EQ(ComposeCacheDirectory(nullptr, "/h"), "/h/.cache/glyphora/compose");
  // A relative cache home is not one.
  EXPECT_EQ(ComposeCacheDirectory("cache", "/h"), "/h/.cache/glyphora/compose");
  EXPECT_EQ(ComposeCacheDirectory("", ""), "");
  EXPECT_EQ(ComposeCacheDirectory(nullptr, "home"), "");
}

// What the person set is theirs, even when empty; a bus that is there is
// used as always.
TEST(VideoStartSettings, SetsOnlyWhatThePersonLeftUnset) {
  const EnvironmentSetting cache{"XCOMPOSECACHE", "/h/.cache/glyphora/compose"};
  const EnvironmentSetting no_bus{"DBUS_SESSION_BUS_ADDRESS", "disabled:"};
  struct Case {
    const char* what;
    VideoStartFacts facts;
    std::vector<EnvironmentSetting> expected;
  };
  const Case cases[] = {
      {"nothing set", {nullptr, nullptr, "/h", nullptr, false, false}, {cache, no_bus}},
      {"a cache named", {"/mine", nullptr, "/h", nullptr, false, false}, {no_bus}},
      {"an empty cache named", {"", nullptr, "/h", nullptr, false, false}, {no_bus}},
      {"no home", {nullptr, nullptr, nullptr, nullptr, false, false}, {no_bus}},
      {"root", {nullptr, nullptr, "/root", nullptr, false, true}, {no_bus}},
      {"a session bus", {nullptr, nullptr, "/h", "unix:path=/run/bus", false, false}, {cache}},
      {"an empty bus address", {nullptr, nullptr, "/h", "", false, false}, {cache}},
      {"the runtime directory's bus", {nullptr, nullptr, "/h", nullptr, true, false}, {cache}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VideoStartSettings(c.facts), c.expected) << c.what;
  }
}

}  // namespace
