// The sample display in the new font: the sample line, the typing test and its
// echo, and the wait for a key that ends the program.
#include <string>

#include "converter/sample_display.h"
#include "converter_fixture.h"
#include "faults/error_numbers.h"
#include "fonts/text.h"
#include "platform/devices.h"
#include "platform/headless/headless.h"
#include "platform/pc.h"

namespace converter_tests {
namespace {

constexpr std::uint8_t kBackground = 100;

// Whether the glyph of code is on the screen at (left, top), opaque.
::testing::AssertionResult GlyphAt(int left, int top, int code, int width, int height) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int seen = ScreenPixel(left + x, top + y);
      const int expected = ExpectedGlyphPixel(code, x, y, width, height);
      if (seen != expected) {
        return ::testing::AssertionFailure()
               << "code " << code << " at (" << left << ", " << top << "): pixel (" << x << ", "
               << y << ") is " << seen << ", expected " << expected;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Whether the rectangle holds the background colour only.
bool BackgroundOnly(int left, int top, int width, int height) {
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      if (ScreenPixel(x, y) != kBackground) return false;
    }
  }
  return true;
}

using SampleDisplayTest = ConverterTest;

TEST_F(SampleDisplayTest, TheSampleLineStandsAtRow56InTheNewFont) {
  WriteSheet("sheet.bmp");
  const RunResult run = RunGlyphcut(AnswersScript("sheet", 8, 10));
  ASSERT_EQ(run.exit_code, 0) << run.console << run.errors;
  const fonts::Text sample = fonts::MakeText("Zeměpis, z ní piš. Zemepis, z ni pis.");
  ASSERT_EQ(sample.length, 37);
  for (int i = 0; i < sample.length; ++i) {
    EXPECT_TRUE(GlyphAt(8 * i, 56, sample.codes[i], 8, 10)) << "character " << i + 1;
  }
  EXPECT_TRUE(BackgroundOnly(296, 56, 24, 10));  // 37 x 8 = 296 pixels wide
  EXPECT_TRUE(BackgroundOnly(0, 46, 320, 10));
  EXPECT_TRUE(BackgroundOnly(0, 66, 320, 34));
  // Back in text mode, nothing written after the questions, the key unread.
  EXPECT_EQ(pc::TheMachine().mode, pc::kModeText);
  EXPECT_EQ(run.console.substr(run.console.size() - 27), "Type height of the font...\n");
  EXPECT_EQ(pc::TheMachine().keys.count, 1);
}

TEST_F(SampleDisplayTest, TheTypingTestTakesFortyCharactersAndEchoesThem) {
  WriteSheet("sheet.bmp");
  const std::string typed = "Příliš žluťoučký kůň úpěl ďábelské ódy!!!";  // 41 characters
  const RunResult run = RunGlyphcut(AnswersScript("sheet", 7, 10, typed));
  ASSERT_EQ(run.exit_code, 0) << run.console << run.errors;
  const fonts::Text text = fonts::MakeText(typed);
  ASSERT_EQ(text.length, 41);
  for (int i = 0; i < 40; ++i) {
    EXPECT_TRUE(GlyphAt(10 + 7 * i, 10, text.codes[i], 7, 10)) << "typed " << i + 1;
    EXPECT_TRUE(GlyphAt(7 * i, 100, text.codes[i], 7, 10)) << "echoed " << i + 1;
  }
  // The 41st character was refused: the cursor stays after the 40th, and the
  // echo ends there.
  EXPECT_TRUE(GlyphAt(10 + 7 * 40, 10, fonts::kCursorCode, 7, 10));
  EXPECT_TRUE(BackgroundOnly(280, 100, 40, 10));
}

TEST_F(SampleDisplayTest, AKeyEndsTheProgramOnlyAfterHalfASecond) {
  WriteSheet("sheet.bmp");
  // Enter at 100 ms, the last key at 200 ms, in the middle of the delay.
  const RunResult run = RunGlyphcut(AnswersScript("sheet", 8, 10));
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_GE(headless::NowMs(), 600u);
  EXPECT_LT(headless::NowMs(), 620u);

  // Without a key the sample stays.
  const RunResult waiting =
      RunGlyphcut("line sheet\nline 8\nline 10\nwait 100\nkey enter\nwait 3000\n");
  EXPECT_EQ(waiting.exit_code, std::nullopt);
  EXPECT_EQ(pc::TheMachine().mode, pc::kModeGraphics);
  EXPECT_GE(headless::NowMs(), 3100u);
  EXPECT_EQ(headless::WindowTitle(), "glyphcut \u2014 wrote sheet.fon; press a key to end");
  // Before the line is typed the title asks for it.
  EXPECT_EQ(RunGlyphcut("line sheet\nline 8\nline 10\nwait 3000\n").exit_code, std::nullopt);
  EXPECT_EQ(headless::WindowTitle(),
            "glyphcut \u2014 wrote sheet.fon; type a line to try it, then Enter");
}

// The font written a moment before is read back; one that cannot be ends the
// run with the run-time error report.
TEST_F(SampleDisplayTest, AFontThatCannotBeReadBackEndsTheProgram) {
  headless::Reset();
  WriteBytes("short.fon", {7, 11, 7});
  const std::pair<const char*, int> cases[] = {{"short.fon", faults::kErrorNotAFont},
                                               {"missing.fon", faults::kErrorFileNotFound}};
  for (const auto& [name, code] : cases) {
    try {
      glyphcut::LoadSampleFont(name);
      ADD_FAILURE() << name << " loaded";
    } catch (const headless::ProgramEnded& ended) {
      EXPECT_EQ(ended.code, code) << name;
    }
  }
}

}  // namespace
}  // namespace converter_tests
