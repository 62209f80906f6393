#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "faults/error_numbers.h"
#include "platform/headless/headless.h"
#include "platform/pc.h"
#include "tests/support/png_rgb.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/scripted_run.h"

namespace {

void Play(const char* script) {
  scripted_run::Start(script);
}

TEST(HeadlessClock, PollsStepAndDelaysAdvanceByTheirLength) {
  Play("wait 1000\n");
  pc::MouseDriverState();
  EXPECT_EQ(headless::NowMs(), headless::kPollStepMs);
  pc::Delay(250);
  EXPECT_EQ(headless::NowMs(), 250 + headless::kPollStepMs);
}

TEST(HeadlessClock, AStepIsAppliedAtTheFirstPollAtOrAfterItsTime) {
  Play("wait 10\nmove 100 50\ndown right\nwait 20\n");
  while (pc::MouseDriverState().buttons == 0) {
  }
  EXPECT_EQ(headless::NowMs(), 10u);
  const auto state = pc::MouseDriverState();
  EXPECT_EQ(state.column, 200);
  EXPECT_EQ(state.row, 50);
  EXPECT_EQ(state.buttons, pc::kButtonRight);
}

TEST(HeadlessClock, AWaitForAKeyJumpsToTheNextStep) {
  Play("wait 5000\ntype ab\n");
  EXPECT_EQ(pc::DosFlushAndReadKey(), 'a');
  EXPECT_EQ(headless::NowMs(), 5000u);
  EXPECT_EQ(pc::DosFlushAndReadKey(), 'b');
  EXPECT_EQ(headless::NowMs(), 5050u);
}

TEST(HeadlessClock, ReadKeyDropsKeysTypedBeforeTheCall) {
  Play("type x\nwait 100\nkey 65\nwait 10\n");
  pc::Delay(50);  // the program is busy while x is typed
  EXPECT_EQ(pc::DosFlushAndReadKey(), 'A');
}

TEST(HeadlessClock, TheRunEndsWhenThePolledStepsAreUsedUp) {
  Play("wait 3\n");
  EXPECT_THROW(
      {
        for (;;) pc::BiosKeyWaiting();
      },
      headless::InputExhausted);
  EXPECT_EQ(headless::NowMs(), 3u);
  EXPECT_THROW(pc::Delay(1), headless::InputExhausted);
}

// A program that only polls is idle: after 50 quiet ms the clock goes to the
// next step at once. One that draws, sounds or delays while it polls is not:
// each of its polls takes its millisecond.
TEST(HeadlessClock, LongWaitsJumpOnlyOverAnIdleProgram) {
  struct Case {
    const char* what;
    void (*each_poll)(int poll);
    bool jumps;
  } cases[] = {
      {"only polls", [](int) {}, true},
      {"draws", [](int poll) { pc::VideoMemory()[0] = static_cast<std::uint8_t>(poll); }, false},
      {"sets colours", [](int poll) { pc::OutPort(0x3C8, static_cast<std::uint8_t>(poll)); },
       false},
      {"delays", [](int) { pc::Delay(0); }, false},
  };
  for (const Case& c : cases) {
    Play("wait 3000\nmove 10 10\nwait 10\n");
    int polls = 0;
    while (pc::MouseDriverState().column != 20) c.each_poll(++polls);
    EXPECT_EQ(headless::NowMs(), 3000u) << c.what;
    EXPECT_EQ(headless::IdleJumps(), c.jumps ? 1u : 0u) << c.what;
    EXPECT_EQ(polls < 100, c.jumps) << c.what << ": " << polls << " polls";
  }
}

TEST(HeadlessClock, ARunEndsAtItsBoundOfVirtualTime) {
  Play("wait 100\nwait 5000\n");
  headless::SetMaxVirtualMs(2000);
  EXPECT_THROW(
      {
        for (;;) pc::MouseDriverState();
      },
      headless::VirtualTimeOut);
  EXPECT_LE(headless::NowMs(), 2000u);
  Play("wait 100\n");
  headless::SetMaxVirtualMs(50);
  EXPECT_THROW(pc::Delay(60), headless::VirtualTimeOut);
}

TEST(HeadlessPc, RecordsTonesWithTheirVirtualTimes) {
  Play("wait 1000\n");
  pc::Delay(40);
  pc::SpeakerOn(200);
  pc::Delay(100);
  pc::SpeakerOff();
  ASSERT_EQ(headless::Tones().size(), 1u);
  EXPECT_EQ(headless::Tones()[0].frequency_hz, 200u);
  EXPECT_EQ(headless::Tones()[0].start_ms, 40u);
  EXPECT_EQ(headless::Tones()[0].length_ms, 100u);
}

TEST(HeadlessPc, ExtendedKeysArriveAsZeroAndScanCode) {
  Play("key up\nkey 13\nwait 10\n");
  EXPECT_EQ(pc::BiosTakeKey(), 72 << 8);
  EXPECT_EQ(pc::BiosTakeKey(), 13);
}

TEST(HeadlessPc, ConsoleNumbersSkipBlanksAndEmptyLines) {
  Play("line\nline    42 and the rest\nline +7\nline 12abc\n");
  const pc::ConsoleNumber first = pc::ConsoleReadNumber();
  EXPECT_EQ(first.error_number, 0);
  EXPECT_EQ(first.value, 42);
  EXPECT_EQ(pc::ConsoleReadNumber().value, 7);
  EXPECT_EQ(pc::ConsoleReadNumber().error_number, faults::kErrorInvalidNumber);
  EXPECT_EQ(headless::ErrorReports(), "");  // the reader reports nothing itself
}

TEST(HeadlessPc, ModeThirteenClearsVideoAndLoadsBiosColours) {
  Play("wait 10\n");
  pc::VideoMemory()[100] = 7;
  pc::OutPort(pc::kPortPelMask, 0x0F);
  pc::SetVideoMode(pc::kModeGraphics);
  EXPECT_EQ(pc::VideoMemory()[100], 0);
  EXPECT_EQ(pc::TheMachine().dac.pel_mask, 0xFF);
  EXPECT_EQ(pc::TheMachine().dac.entries[4], (std::array<std::uint8_t, 3>{42, 0, 0}));
  ASSERT_EQ(headless::PortLog().size(), 1u);
  EXPECT_EQ(headless::PortLog()[0].port, pc::kPortPelMask);
}

TEST(HeadlessPc, ExpectPixelFailsWithTheScriptLine) {
  Play("# comment\nexpect-pixel 3 0 9\nwait 5\n");
  pc::VideoMemory()[3] = 9;
  EXPECT_NO_THROW(pc::MouseDriverState());
  Play("# comment\nexpect-pixel 3 0 9\nwait 5\n");
  try {
    pc::MouseDriverState();
    FAIL();
  } catch (const headless::ScriptFailed& failed) {
    EXPECT_NE(failed.message.find("line 2"), std::string::npos) << failed.message;
  }
}

// The screen as the DAC shows it: each pixel's entry through the pel mask,
// its 6-bit levels widened to 8 bits by repeating their top bits.
std::vector<std::uint8_t> ShownScreen() {
  const auto& machine = pc::TheMachine();
  std::vector<std::uint8_t> rgb;
  for (const std::uint8_t pixel : machine.video) {
    for (const std::uint8_t level : machine.dac.entries[pixel & machine.dac.pel_mask]) {
      rgb.push_back(static_cast<std::uint8_t>(level << 2 | level >> 4));
    }
  }
  return rgb;
}

// The number of pixels at which two RGB pictures of the same size differ.
int DifferingPixels(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  int differing = 0;
  for (std::size_t i = 0; i + 2 < a.size() && i + 2 < b.size(); i += 3) {
    if (!std::equal(a.begin() + static_cast<std::ptrdiff_t>(i),
                    a.begin() + static_cast<std::ptrdiff_t>(i + 3),
                    b.begin() + static_cast<std::ptrdiff_t>(i))) {
      ++differing;
    }
  }
  return differing;
}

// Every index on the screen, entries that differ in every level and between
// the two halves the pel mask folds together: the shot, read back by libpng,
// is the screen as shown.
TEST(HeadlessPc, ShotWritesAPng) {
  test_files::ScratchDirectory scratch;
  scratch.Enter("headless-shot");
  Play("shot shot.png\nwait 5\n");
  pc::SetVideoMode(pc::kModeGraphics);
  auto& machine = pc::TheMachine();
  for (std::size_t i = 0; i < machine.video.size(); ++i) {
    machine.video[i] = static_cast<std::uint8_t>(i % 320 + i / 320 * 3);
  }
  for (std::size_t n = 0; n < machine.dac.entries.size(); ++n) {
    machine.dac.entries[n] = {static_cast<std::uint8_t>(n % 64), static_cast<std::uint8_t>(n / 4),
                              static_cast<std::uint8_t>((n * 5 + 7) % 64)};
  }
  machine.dac.pel_mask = 0x7F;
  pc::MouseDriverState();  // the shot is taken at the first poll

  const auto shot = test_files::ReadPngRgb("shot.png");
  ASSERT_TRUE(shot.has_value());
  EXPECT_EQ(shot->width, 320);
  EXPECT_EQ(shot->height, 200);
  ASSERT_EQ(shot->pixels.size(), ShownScreen().size());
  EXPECT_EQ(DifferingPixels(shot->pixels, ShownScreen()), 0);
  machine.video[320 * 150 + 200] ^= 1;  // the comparison sees one pixel changed
  EXPECT_EQ(DifferingPixels(shot->pixels, ShownScreen()), 1);
}

}  // namespace
