#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/pc.h"
#include "screen/input.h"
#include "tests/support/scripted_run.h"

namespace {

void Play(const char* script) {
  scripted_run::Start(script);
}

TEST(MouseInRect, TestsTheLastStoredPosition) {
  struct Case {
    std::uint16_t x, y;
    bool inside;
  } cases[] = {
      {100, 50, true}, {109, 54, true}, {110, 50, false}, {100, 55, false}, {99, 52, false}};
  for (const auto& c : cases) {
    screen::StoreLastPointer(c.x, c.y);
    EXPECT_EQ(screen::MouseInRect(10, 5, 100, 50), c.inside) << c.x << "," << c.y;
    EXPECT_FALSE(screen::MouseInRect(0, 5, 100, 50));
    EXPECT_FALSE(screen::MouseInRect(10, 0, 100, 50));
  }
  screen::StoreLastPointer(65535, 65535);
  EXPECT_FALSE(screen::MouseInRect(10, 10, 65530, 65530));  // unsigned, no wrap
}

TEST(Mouse, SamplesPixelsAndButtons) {
  Play("move 319 199\ndown left\ndown right\nwait 20\n");
  screen::MouseReset();
  while (screen::MouseButtons() != 3) {
  }
  EXPECT_EQ(screen::MouseX(), 319);
  EXPECT_EQ(screen::MouseY(), 199);
}

TEST(Mouse, TheConfinedResetKeepsThePointerOffTheLastColumnAndRow) {
  Play("move 319 199\nwait 20\n");
  screen::MouseReset(screen::MouseResetForm::kConfinedAndShown);
  EXPECT_EQ(screen::MouseX(), 318);
  EXPECT_EQ(screen::MouseY(), 198);
  EXPECT_TRUE(pc::PointerShown(pc::TheMachine().mouse));
  screen::MouseReset();
  EXPECT_FALSE(pc::PointerShown(pc::TheMachine().mouse));
  EXPECT_EQ(screen::MouseX(), 319);
}

TEST(Mouse, ShowAndHideAreCounted) {
  Play("wait 1\n");
  screen::MouseReset();
  screen::MouseShow();
  screen::MouseHide();
  screen::MouseHide();
  screen::MouseShow();
  EXPECT_FALSE(pc::PointerShown(pc::TheMachine().mouse));
  screen::MouseShow();
  EXPECT_TRUE(pc::PointerShown(pc::TheMachine().mouse));
  screen::MouseShow();  // never above shown
  screen::MouseHide();
  EXPECT_FALSE(pc::PointerShown(pc::TheMachine().mouse));
}

TEST(Keys, TakeKeyGivesZeroThenTheScanCode) {
  Play("key left\nkey 66\nwait 10\n");
  pc::Delay(5);
  EXPECT_TRUE(screen::KeyWaiting());
  EXPECT_EQ(screen::TakeKey(), 0);
  EXPECT_TRUE(screen::KeyWaiting());
  EXPECT_EQ(screen::TakeKey(), 75);
  EXPECT_EQ(screen::TakeKey(), 'B');
  EXPECT_FALSE(screen::KeyWaiting());
}

TEST(Keys, ReadKeyDropsWhatWasTypedBefore) {
  Play("type abc\nwait 100\nkey 90\nwait 10\n");
  pc::Delay(200);  // busy while abc arrive
  EXPECT_EQ(screen::ReadKey(), 'Z');
}

}  // namespace
