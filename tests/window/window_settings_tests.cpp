#include <gtest/gtest.h>

#include "platform/window/window_settings.h"

namespace {

using pc::PictureAspect;
using window::ParseWindowSettings;
using window::WindowSettings;

TEST(ParseWindowSettings, TakesTheKnownKeysAndSkipsCommentsAndBlanks) {
  struct Case {
    const char* text;
    WindowSettings expected;
  };
  const Case cases[] = {
      {"", {}},
      {"fullscreen = yes\n", {true, std::nullopt, std::nullopt}},
      {"aspect = 4:3\nfullscreen = no\n", {false, PictureAspect::kFourThree, std::nullopt}},
      {"# kept by glyphora\n\n  aspect=square  \r\nscale = 8",
       {std::nullopt, PictureAspect::kSquare, 8}},
      {"scale = 1\nscale = 2\n", {std::nullopt, std::nullopt, 2}},  // the last one counts
      {"guides = yes\n", {std::nullopt, std::nullopt, std::nullopt, true}},
      {"guides = no\naspect = 4:3\n",
       {std::nullopt, PictureAspect::kFourThree, std::nullopt, false}},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseWindowSettings(c.text);
    EXPECT_EQ(parsed.damage, "") << c.text;
    EXPECT_EQ(parsed.settings.fullscreen, c.expected.fullscreen) << c.text;
    EXPECT_EQ(parsed.settings.aspect, c.expected.aspect) << c.text;
    EXPECT_EQ(parsed.settings.scale, c.expected.scale) << c.text;
    EXPECT_EQ(parsed.settings.guides, c.expected.guides) << c.text;
  }
}

// A damaged file is a fault as a whole: none of its settings are taken.
TEST(ParseWindowSettings, RefusesTheWholeTextAtTheFirstDamagedLine) {
  struct Case {
    const char* text;
    const char* damage;
  };
  const Case cases[] = {
      {"aspect = 4:3\nfullscreen = maybe\n", "line 2: \"fullscreen = maybe\""},
      {"aspect = 16:9", "line 1: \"aspect = 16:9\""},
      {"scale = 0", "line 1: \"scale = 0\""},
      {"scale = 9", "line 1: \"scale = 9\""},
      {"scale = 3x", "line 1: \"scale = 3x\""},
      {"scale = ", "line 1: \"scale =\""},
      {"colour = red", "line 1: \"colour = red\""},
      {"fullscreen yes", "line 1: \"fullscreen yes\""},
      {"guides = on", "line 1: \"guides = on\""},
      {"\x89PNG\r\n", "line 1: \"\x89PNG\""},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseWindowSettings(c.text);
    EXPECT_EQ(parsed.damage, c.damage) << c.text;
    EXPECT_FALSE(parsed.settings.fullscreen || parsed.settings.aspect || parsed.settings.scale)
        << c.text;
  }
}

TEST(FormatWindowSettings, WritesWhatTheParserReadsBack) {
  const WindowSettings settings{true, PictureAspect::kFourThree, 5, true};
  const std::string text = window::FormatWindowSettings(settings);
  EXPECT_EQ(text, "fullscreen = yes\naspect = 4:3\nscale = 5\nguides = yes\n");
  const auto parsed = ParseWindowSettings(text);
  EXPECT_EQ(parsed.settings.fullscreen, true);
  EXPECT_EQ(parsed.settings.aspect, PictureAspect::kFourThree);
  EXPECT_EQ(parsed.settings.scale, 5);
  EXPECT_EQ(parsed.settings.guides, true);
  EXPECT_EQ(window::FormatWindowSettings({}), "");
}

TEST(SettingsPath, FollowsTheConfigurationDirectoryOrHome) {
  EXPECT_EQ(window::SettingsPath("/x/conf", "/home/a"), "/x/conf/glyphora/window.conf");
  EXPECT_EQ(window::SettingsPath(nullptr, "/home/a"), "/home/a/.config/glyphora/window.conf");
  EXPECT_EQ(window::SettingsPath("", "/home/a"), "/home/a/.config/glyphora/window.conf");
  // A relative XDG_CONFIG_HOME is to be ignored.
  EXPECT_EQ(window::SettingsPath("conf", "/home/a"), "/home/a/.config/glyphora/window.conf");
  EXPECT_EQ(window::SettingsPath(nullptr, nullptr), "");
  EXPECT_EQ(window::SettingsPath(nullptr, "relative"), "");
}

}  // namespace
