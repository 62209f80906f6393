#include <gtest/gtest.h>

#include "tools/script.h"

namespace {

using headless::StepKind;

TEST(Script, StepsGetTheTimeReachedSoFar) {
  const auto script = glyphplay::ParseScript(
      "# a comment\n\nmove 10 20\nwait 100\nclick 5 6   # the banner\ntype aí\nkey enter\n"
      "line 8 and more\nexpect-pixel 319 199 255\n");
  ASSERT_TRUE(script.ok) << script.error;
  struct Want {
    StepKind kind;
    std::uint64_t time;
  } want[] = {
      {StepKind::kMove, 0},  {StepKind::kMove, 100}, {StepKind::kDown, 105},
      {StepKind::kUp, 135},  {StepKind::kKey, 135},  {StepKind::kKey, 185},
      {StepKind::kKey, 235}, {StepKind::kLine, 235}, {StepKind::kExpectPixel, 235},
      {StepKind::kEnd, 235},
  };
  ASSERT_EQ(script.steps.size(), std::size(want));
  for (std::size_t i = 0; i < std::size(want); ++i) {
    EXPECT_EQ(script.steps[i].kind, want[i].kind) << i;
    EXPECT_EQ(script.steps[i].time_ms, want[i].time) << i;
  }
  EXPECT_EQ(script.steps[5].key, 161);  // í in the code page
  EXPECT_EQ(script.steps[6].key, 13);
  EXPECT_EQ(script.steps[7].text, "8 and more");
  EXPECT_EQ(script.steps[3].buttons, 7);  // a bare up releases all
}

TEST(Script, ButtonsAndKeys) {
  const auto script = glyphplay::ParseScript("down right\nup middle\nkey up\nkey 0\nkey 255\n");
  ASSERT_TRUE(script.ok) << script.error;
  EXPECT_EQ(script.steps[0].buttons, 2);
  EXPECT_EQ(script.steps[1].buttons, 4);
  EXPECT_EQ(script.steps[2].key, 72 << 8);
  EXPECT_EQ(script.steps[3].key, 0);
  EXPECT_EQ(script.steps[4].key, 255);
}

TEST(Script, MalformedLinesNameTheirLine) {
  struct Case {
    const char* script;
    int line;
  } cases[] = {
      {"move 320 0\n", 1}, {"wait\n", 1},       {"\n\nkey 256\n", 3},      {"down sideways\n", 1},
      {"fly 1 2\n", 1},    {"click 1\n", 1},    {"expect-pixel 1 2\n", 1}, {"shot\n", 1},
      {"wait -5\n", 1},    {"move 1 2 3\n", 1}, {"wait 10x\n", 1},         {"key\n", 1},
  };
  for (const auto& c : cases) {
    const auto script = glyphplay::ParseScript(c.script);
    EXPECT_FALSE(script.ok) << c.script;
    EXPECT_EQ(script.error_line, c.line) << c.script;
    EXPECT_FALSE(script.error.empty());
  }
}

}  // namespace
