#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_line/command_line.h"
#include "editor/glyphora.h"
#include "editor09/glyphora09.h"

namespace {

using command_line::ParseCommandLine;
using pc::PictureAspect;

TEST(ParseCommandLine, TakesTheFilesAndTheWindowsOptions) {
  struct Case {
    std::vector<std::string> arguments;
    std::vector<std::string> files;
    std::optional<bool> fullscreen;
    std::optional<PictureAspect> aspect;
    std::optional<int> scale;
    bool save_settings;
  };
  const Case cases[] = {
      {{}, {}, std::nullopt, std::nullopt, std::nullopt, false},
      {{"a.fon"}, {"a.fon"}, std::nullopt, std::nullopt, std::nullopt, false},
      {{"a.fon", "b.pal"}, {"a.fon", "b.pal"}, std::nullopt, std::nullopt, std::nullopt, false},
      {{"--fullscreen", "--aspect", "4:3"},
       {},
       true,
       PictureAspect::kFourThree,
       std::nullopt,
       false},
      {{"--aspect=square", "--scale", "8", "x.fon"},
       {"x.fon"},
       std::nullopt,
       PictureAspect::kSquare,
       8,
       false},
      {{"--scale", "1", "--save-settings"}, {}, std::nullopt, std::nullopt, 1, true},
      {{"--", "-odd.fon"}, {"-odd.fon"}, std::nullopt, std::nullopt, std::nullopt, false},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseCommandLine(glyphora::CommandLine(), c.arguments);
    const std::string shown = ::testing::PrintToString(c.arguments);
    ASSERT_FALSE(parsed.exit_code) << shown << ": " << parsed.err;
    EXPECT_EQ(parsed.request.files, c.files) << shown;
    EXPECT_EQ(parsed.request.window.program_name, "glyphora") << shown;
    EXPECT_EQ(parsed.request.window.fullscreen, c.fullscreen) << shown;
    EXPECT_EQ(parsed.request.window.aspect, c.aspect) << shown;
    EXPECT_EQ(parsed.request.window.start_scale, c.scale) << shown;
    EXPECT_EQ(parsed.request.window.save_settings, c.save_settings) << shown;
  }
}

// A refused command line is one line of usage on standard error and exit code 2.
TEST(ParseCommandLine, RefusesUnknownOptionsBadValuesAndAFileTooMany) {
  const std::vector<std::string> refused[] = {
      {"--bogus"},       {"-x"},           {"--aspect", "16:9"}, {"--aspect"},
      {"--scale", "0"},  {"--scale", "9"}, {"--scale", "two"},   {"a.fon", "b.pal", "c"},
      {"--data", "dir"},
  };
  for (const auto& arguments : refused) {
    const auto parsed = ParseCommandLine(glyphora::CommandLine(), arguments);
    const std::string shown = ::testing::PrintToString(arguments);
    EXPECT_EQ(parsed.exit_code, 2) << shown;
    EXPECT_EQ(parsed.out, "") << shown;
    EXPECT_EQ(parsed.err.find('\n'), parsed.err.size() - 1)
        << shown << ": one line: " << parsed.err;
    EXPECT_NE(parsed.err.find("usage: glyphora [OPTIONS] [FONT] [PALETTE]"), std::string::npos)
        << shown << ": " << parsed.err;
  }
}

TEST(ParseCommandLine, HelpAndVersionEndWithTheirTextOnStandardOutput) {
  const auto version = ParseCommandLine(glyphora09::CommandLine(), {"--version"});
  EXPECT_EQ(version.exit_code, 0);
  EXPECT_EQ(version.out, "glyphora09 " + command_line::Version() + "\n");
  const auto help = ParseCommandLine(glyphora09::CommandLine(), {"--help", "--bogus"});
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_EQ(help.err, "");
  for (const char* part :
       {"usage: glyphora09", "--data", "--fullscreen", "--aspect", "--scale", "--save-settings",
        "F11", "Alt+Enter", "F10", "F12", "window.conf", "Runtime error N", "203"}) {
    EXPECT_NE(help.out.find(part), std::string::npos) << part;
  }
}

TEST(ParseCommandLine, DataDirectoryOnlyForTheEarlierEditor) {
  const auto parsed = ParseCommandLine(glyphora09::CommandLine(), {"--data", "/d", "f.fon"});
  ASSERT_FALSE(parsed.exit_code) << parsed.err;
  EXPECT_EQ(parsed.request.data_directory, "/d");
  EXPECT_EQ(parsed.request.files, std::vector<std::string>{"f.fon"});
  EXPECT_EQ(ParseCommandLine(glyphora09::CommandLine(), {"a.fon", "b.pal"}).exit_code, 2);
}

}  // namespace
