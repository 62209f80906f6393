#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/press_polls.h"

namespace {

// One thing that happens to the mouse: a button event (the buttons held and
// where the pointer was), a motion, mouse polls, a delay or a wait for a key.
struct Event {
  enum Kind { kButtons, kMove, kPolls, kDelay, kKeyWait } kind;
  std::uint16_t held = 0;
  int x = 0, y = 0;
  int polls = 0;
};

Event Hold(std::uint16_t held, int x, int y) {
  return {Event::kButtons, held, x, y};
}
Event Move(int x, int y) {
  return {Event::kMove, 0, x, y};
}
Event Polls(int count) {
  return {Event::kPolls, 0, 0, 0, count};
}
Event Delay() {
  return {Event::kDelay};
}
Event KeyWait() {
  return {Event::kKeyWait};
}

constexpr std::uint16_t kLeft = pc::kButtonLeft;
constexpr std::uint16_t kRight = pc::kButtonRight;

// What the sequence showed a program: the buttons each poll reported, one
// digit a poll (the bits of function 3's BX), and the left button's presses.
struct Seen {
  std::string polls;
  pc::ButtonPresses left;
};

Seen Play(const std::vector<Event>& events) {
  pc::MouseDriver mouse;
  pc::PressPolls polls{mouse};
  Seen seen;
  for (const Event& event : events) {
    switch (event.kind) {
      case Event::kButtons:
        pc::SetHeldButtons(polls, event.held, event.x, event.y);
        break;
      case Event::kMove:
        pc::SetHeldButtons(polls, pc::ButtonsHeld(polls), event.x, event.y);
        break;
      case Event::kPolls:
        for (int i = 0; i < event.polls; ++i) {
          seen.polls += std::to_string(pc::PollMouseState(polls).buttons);
        }
        break;
      case Event::kDelay:
        pc::ReleaseSeenClicks(polls);
        break;
      case Event::kKeyWait:
        pc::ReleaseHeldBack(polls);
        break;
    }
  }
  seen.left = mouse.presses[0];
  return seen;
}

struct Case {
  const char* name;
  std::vector<Event> events;
  std::string polls;  // the buttons of each poll
  std::uint16_t presses;
  int press_x, press_y;
};

TEST(PressPolls, EachSequenceShowsThePollsWhatAPersonDid) {
  const std::vector<Case> cases = {
      {"a held press is reported until its release",
       {Hold(kLeft, 10, 20), Polls(10), Hold(0, 10, 20), Polls(2)},
       "111111111100",
       1,
       10,
       20},
      {"a press and release between two polls",
       {Hold(kLeft, 10, 20), Hold(0, 10, 20), Polls(10)},
       "1111111100",
       1,
       10,
       20},
      {"a release after three polls waits for the rest",
       {Hold(kLeft, 10, 20), Polls(3), Hold(0, 10, 20), Polls(7)},
       "1111111100",
       1,
       10,
       20},
      // The last poll before the press is seen, and the first after it.
      {"a release after seven polls waits for the eighth",
       {Hold(kLeft, 10, 20), Polls(7), Hold(0, 10, 20), Polls(2)},
       "111111110",
       1,
       10,
       20},
      {"a release after the press was seen goes at once",
       {Hold(kLeft, 10, 20), Polls(8), Hold(0, 10, 20), Polls(1)},
       "111111110",
       1,
       10,
       20},
      {"a press goes down where its event came, not where the pointer went next",
       {Move(5, 5), Hold(kLeft, 40, 50), Move(60, 70), Polls(1)},
       "1",
       1,
       40,
       50},
      {"a release that comes with a move also waits",
       {Hold(kLeft, 10, 20), Hold(0, 90, 90), Polls(9)},
       "111111110",
       1,
       10,
       20},
      // The second press comes while the first is still being reported: for
      // the program the button has not gone up in between.
      {"two clicks between polls are one press at the first place",
       {Hold(kLeft, 10, 20), Hold(0, 10, 20), Hold(kLeft, 30, 40), Hold(0, 30, 40), Polls(10)},
       "1111111100",
       1,
       10,
       20},
      {"a click and a press still held stay down",
       {Hold(kLeft, 10, 20), Hold(0, 10, 20), Hold(kLeft, 10, 20), Polls(12)},
       "111111111111",
       1,
       10,
       20},
      {"a click seen twice is two presses",
       {Hold(kLeft, 10, 20), Hold(0, 10, 20), Polls(9), Hold(kLeft, 30, 40), Hold(0, 30, 40),
        Polls(9)},
       "111111110111111110",
       2,
       30,
       40},
      {"a release waits for the latest press of any button",
       {Hold(kLeft, 10, 20), Polls(2), Hold(kLeft | kRight, 10, 20), Hold(kRight, 10, 20), Polls(9),
        Hold(0, 10, 20), Polls(1)},
       "113333333320",
       1,
       10,
       20},
      {"a delay before any poll keeps the click; after one, it ends it",
       {Hold(kLeft, 10, 20), Hold(0, 10, 20), Delay(), Polls(1), Delay(), Polls(1)},
       "10",
       1,
       10,
       20},
      {"a wait for a key ends the click unseen",
       {Hold(kLeft, 10, 20), Hold(0, 10, 20), KeyWait(), Polls(1)},
       "0",
       1,
       10,
       20},
      {"a wait for a key leaves a held press down",
       {Hold(kLeft, 10, 20), KeyWait(), Polls(1)},
       "1",
       1,
       10,
       20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Seen seen = Play(c.events);
    EXPECT_EQ(seen.polls, c.polls);
    EXPECT_EQ(seen.left.count, c.presses);
    EXPECT_EQ(seen.left.pixel_x, c.press_x);
    EXPECT_EQ(seen.left.pixel_y, c.press_y);
  }
}

// What is news for a PC's idle rule: a change that the program can see.
TEST(PressPolls, ANewsIsAChangeTheProgramCanSee) {
  pc::MouseDriver mouse;
  pc::PressPolls polls{mouse};
  EXPECT_FALSE(pc::PlacePointer(polls, mouse.pixel_x, mouse.pixel_y));
  EXPECT_TRUE(pc::SetHeldButtons(polls, kLeft, 3, 4));
  EXPECT_TRUE(pc::PressBeingReported(polls));
  EXPECT_FALSE(pc::SetHeldButtons(polls, 0, 3, 4));  // held back: nothing seen yet
  EXPECT_EQ(pc::ButtonsHeld(polls), 0);
  for (int poll = 1; poll < pc::kPollsToSeeAPress; ++poll) {
    pc::PollMouseState(polls);
    EXPECT_FALSE(pc::TakeReleaseNews(polls));
  }
  pc::PollButtonPresses(polls, 0);  // function 5 is a poll too
  EXPECT_TRUE(pc::TakeReleaseNews(polls));
  EXPECT_FALSE(pc::TakeReleaseNews(polls));
  EXPECT_FALSE(pc::PressBeingReported(polls));
  pc::PollMouseState(polls);
  EXPECT_FALSE(pc::TakeReleaseNews(polls));
  EXPECT_TRUE(pc::SetHeldButtons(polls, 0, 5, 4));  // only the pointer moved
}

TEST(PressPolls, ReleasingAllButtonsForgetsTheHeldBackOnes) {
  pc::MouseDriver mouse;
  pc::PressPolls polls{mouse};
  EXPECT_FALSE(pc::ReleaseAllButtons(polls));
  pc::SetHeldButtons(polls, kLeft | kRight, 3, 4);
  pc::SetHeldButtons(polls, kRight, 3, 4);
  EXPECT_TRUE(pc::ReleaseAllButtons(polls));
  EXPECT_EQ(mouse.buttons, 0);
  pc::ReleaseHeldBack(polls);
  EXPECT_FALSE(pc::TakeReleaseNews(polls));
  // A button the driver does not know is not pressed.
  EXPECT_FALSE(pc::SetHeldButtons(polls, 0x8, 3, 4));
  EXPECT_EQ(mouse.buttons, 0);
}

// The PC answers each poll before the driver reports: what the answer took
// in (here a press) is in that very poll's report.
pc::PressPolls* answered_polls = nullptr;
int answers = 0;

TEST(PressPolls, APollIsAnsweredBeforeTheDriverReports) {
  pc::MouseDriver mouse;
  pc::PressPolls polls{mouse, [] {
                         ++answers;
                         pc::SetHeldButtons(*answered_polls, kLeft, 30, 40);
                       }};
  answered_polls = &polls;
  EXPECT_EQ(pc::PollMouseState(polls).buttons, kLeft);
  EXPECT_EQ(answers, 1);
  const pc::MousePressState presses = pc::PollButtonPresses(polls, 0);
  EXPECT_EQ(answers, 2);
  EXPECT_EQ(presses.presses, 1);
  EXPECT_EQ(presses.column, 60);  // the press's place, in driver units
  EXPECT_EQ(presses.row, 40);
  answered_polls = nullptr;
}

}  // namespace
