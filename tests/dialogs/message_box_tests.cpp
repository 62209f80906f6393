// The message box and the wait for a click or a key.
#include "dialog_fixture.h"
#include "dialogs/click_sound.h"
#include "dialogs/message_box.h"
#include "screen/input.h"

namespace dialog_tests {
namespace {

// Runs the message box, the bare wait for a click or key, and the click sound against scripted
// input, then checks pixels, clock, buttons and key queue. Play queues timed input before the call
// under test, and StillOpen tells whether that call was still waiting when the input ran out. The
// box closes on the press itself, whereas the wait first discards older keys and, for a click,
// returns only once the left button is up.
const fonts::Text kNotPal = fonts::MakeText("Soubor není typu PAL");

using MessageBox = DialogTest;

// The box is 14 wider than its text at 7 pixels a character: 20 * 7 + 14 = 154. Its left edge is
// (320 - 154) / 2 = 83, and the text starts 5 pixels in, at 88.
TEST_F(MessageBox, IsCentredAtRow50AroundItsText) {
  ASSERT_TRUE(StillOpen([] { dialogs::MessageBox(kNotPal); }));
  // 20 characters: 154 x 19 at (83, 50).
  for (auto [x, y] : {std::pair{83, 50}, {84, 51}, {236, 68}, {235, 67}, {160, 50}})
    EXPECT_EQ(At(x, y), 25) << x << "," << y;
  for (auto [x, y] : {std::pair{85, 52}, {234, 66}, {85, 60}}) EXPECT_EQ(At(x, y), 30);
  for (auto [x, y] : {std::pair{86, 53}, {233, 65}, {87, 55}}) EXPECT_EQ(At(x, y), 64);
  EXPECT_EQ(At(88, 55), 'S');
  EXPECT_EQ(At(88 + 10 * 7, 55), 161);  // í
  EXPECT_EQ(At(88 + 19 * 7, 55), 'L');
  EXPECT_EQ(ChangedOutside(83, 50, 154, 19), 0);
  EXPECT_EQ(PointerCounter(), -1);
}

TEST_F(MessageBox, EndsOnTheLeftButtonAloneOrAWaitingKey) {
  struct Case {
    const char* script;
    bool ends;
  };
  // In the last case left goes down while right is still held, so it is not alone and the box
  // stays open.
  const Case cases[] = {
      {"wait 10\ndown\nwait 50\n", true},
      {"wait 10\ntype x\nwait 50\n", true},
      {"wait 10\ndown right\nwait 50\n", false},
      {"wait 10\ndown middle\nwait 50\n", false},
      {"wait 10\ndown right\nwait 5\ndown left\nwait 50\n", false},
  };
  for (const Case& c : cases) {
    SetUp();
    Play(c.script);
    EXPECT_EQ(StillOpen([] { dialogs::MessageBox(kNotPal); }), !c.ends) << c.script;
    if (!c.ends) continue;
    EXPECT_LE(headless::NowMs(), 12u) << c.script;  // at once, not at the input's end
    EXPECT_TRUE(ScreenIsPattern()) << c.script;
    EXPECT_TRUE(EditedFontCurrent()) << c.script;
    EXPECT_EQ(PointerCounter(), -1) << c.script;
  }
}

TEST_F(MessageBox, LeavesTheButtonHeldAndTheKeyWaiting) {
  Play("wait 10\ndown\nwait 50\n");
  dialogs::MessageBox(kNotPal);
  EXPECT_EQ(screen::MouseButtons(), 1);

  SetUp();
  Play("wait 10\ntype x\nwait 50\n");
  dialogs::MessageBox(kNotPal);
  ASSERT_TRUE(screen::KeyWaiting());
  EXPECT_EQ(screen::TakeKey(), 'x');
}

using WaitClickOrKey = DialogTest;

TEST_F(WaitClickOrKey, DropsEarlierKeysAndEndsOnANewOne) {
  // Both keys are queued before the call begins, so they must be discarded rather than end the
  // wait at once.
  pc::PushKey(pc::TheMachine().keys, 'a');
  pc::PushKey(pc::TheMachine().keys, 'b');
  Play("wait 10\ndown right\nwait 10\nup right\nwait 10\ntype c\nwait 50\n");
  dialogs::WaitClickOrKey();
  EXPECT_GE(headless::NowMs(), 30u);  // the key came at 30, the input ends at 80
  EXPECT_LE(headless::NowMs(), 33u);
  ASSERT_TRUE(screen::KeyWaiting());
  EXPECT_EQ(screen::TakeKey(), 'c');
  EXPECT_FALSE(screen::KeyWaiting());
}

TEST_F(WaitClickOrKey, WaitsForTheLeftButtonsRelease) {
  Play("wait 10\ndown\nwait 30\nup\nwait 50\n");
  dialogs::WaitClickOrKey();
  // The press comes at 10 and the release 30 ms later, so a return at 40 shows that the press
  // alone did not end the wait.
  EXPECT_EQ(headless::NowMs(), 40u);
  EXPECT_EQ(screen::MouseButtons(), 0);
}

TEST_F(WaitClickOrKey, IgnoresOtherButtons) {
  Play("wait 10\ndown right\nwait 10\ndown left\nwait 50\n");
  EXPECT_TRUE(StillOpen([] { dialogs::WaitClickOrKey(); }));
}

TEST(ClickSound, Is200HzFor100Ms) {
  scripted_run::Start("wait 500\n");
  dialogs::ClickSound();
  ASSERT_EQ(headless::Tones().size(), 1u);
  EXPECT_EQ(headless::Tones()[0].frequency_hz, 200u);
  EXPECT_EQ(headless::Tones()[0].start_ms, 0u);
  EXPECT_EQ(headless::Tones()[0].length_ms, 100u);
  EXPECT_EQ(headless::NowMs(), 100u);
}

}  // namespace
}  // namespace dialog_tests
