#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <optional>

#include "platform/headless/headless.h"
#include "platform/pc.h"
#include "tests/support/scripted_run.h"

namespace {

void PollForever() {
  for (;;) pc::MouseDriverState();
}

// Where a whole program ended is what the run says; a program that returns,
// which no program does, fails the test.
TEST(ScriptedRun, AProgramRunEndsWithItsExitCodeOrWhenTheScriptIsUsedUp) {
  EXPECT_EQ(scripted_run::RunProgram("wait 10\n", [] { pc::ExitProgram(3); }), 3);
  EXPECT_EQ(scripted_run::RunProgram("wait 10\n", PollForever), std::nullopt);
  EXPECT_EQ(headless::NowMs(), 10u);
  std::optional<int> returned = 0;
  EXPECT_NONFATAL_FAILURE(returned = scripted_run::RunProgram("wait 10\n", [] {}),
                          "the program returned");
  EXPECT_EQ(returned, std::nullopt);
}

// A script the parser refuses fails the test with its line, and the run has
// no input at all.
TEST(ScriptedRun, ARefusedScriptFailsTheTestAtItsLine) {
  EXPECT_NONFATAL_FAILURE(scripted_run::Start("wait 500\nhop 1\n"), "script line 2");
  EXPECT_EQ(scripted_run::Run(PollForever).ending, scripted_run::Ending::kInputExhausted);
  EXPECT_EQ(headless::NowMs(), 0u);
}

// A script scheduled after another starts where it is told, and says when its
// last step is due: scripts run one after the other.
TEST(ScriptedRun, ALaterScriptRunsFromItsStart) {
  scripted_run::Start("wait 10\n");
  EXPECT_EQ(scripted_run::Schedule("wait 5\nmove 100 50\nwait 20\n", 40), 65u);
  while (pc::MouseDriverState().row != 50) {
  }
  EXPECT_EQ(headless::NowMs(), 45u);
  scripted_run::Drain();
  EXPECT_EQ(headless::NowMs(), 65u);
}

}  // namespace
