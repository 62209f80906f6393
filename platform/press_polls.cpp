#include "platform/press_polls.h"

namespace pc {

namespace {

constexpr std::uint16_t kAllButtons = kButtonLeft | kButtonRight | kButtonMiddle;

void PressButtons(PressPolls& polls, std::uint16_t pressed) {
  PressMouseButtons(polls.mouse, pressed);
  polls.held_back &= static_cast<std::uint16_t>(~pressed);
  polls.polls_since_press = 0;
}

void ReleaseButtons(PressPolls& polls, std::uint16_t released) {
  if (polls.polls_since_press < kPollsToSeeAPress) {
    polls.held_back |= released;
  } else {
    polls.mouse.buttons &= static_cast<std::uint16_t>(~released);
  }
}

// After each mouse poll.
void CountMousePoll(PressPolls& polls) {
  if (polls.polls_since_press < kPollsToSeeAPress) ++polls.polls_since_press;
  if (polls.polls_since_press >= kPollsToSeeAPress) ReleaseHeldBack(polls);
}

void AnswerPoll(const PressPolls& polls) {
  if (polls.answer != nullptr) polls.answer();
}

}  // namespace

bool PlacePointer(PressPolls& polls, int pixel_x, int pixel_y) {
  MouseDriver& mouse = polls.mouse;
  if (pixel_x == mouse.pixel_x && pixel_y == mouse.pixel_y) return false;
  mouse.pixel_x = static_cast<std::uint16_t>(pixel_x);
  mouse.pixel_y = static_cast<std::uint16_t>(pixel_y);
  return true;
}

std::uint16_t ButtonsHeld(const PressPolls& polls) {
  return static_cast<std::uint16_t>(polls.mouse.buttons & ~polls.held_back);
}

bool SetHeldButtons(PressPolls& polls, std::uint16_t held, int pixel_x, int pixel_y) {
  const bool moved = PlacePointer(polls, pixel_x, pixel_y);
  const std::uint16_t before = polls.mouse.buttons;
  const std::uint16_t was_held = ButtonsHeld(polls);
  const auto pressed = static_cast<std::uint16_t>(held & ~was_held & kAllButtons);
  const auto released = static_cast<std::uint16_t>(was_held & ~held & kAllButtons);
  // A press first: a release in the same event waits for the press's polls.
  if (pressed != 0) PressButtons(polls, pressed);
  if (released != 0) ReleaseButtons(polls, released);
  return moved || polls.mouse.buttons != before;
}

MouseState PollMouseState(PressPolls& polls) {
  AnswerPoll(polls);
  const MouseState state = ReportMouse(polls.mouse);
  CountMousePoll(polls);
  return state;
}

MousePressState PollButtonPresses(PressPolls& polls, std::uint16_t button) {
  AnswerPoll(polls);
  const MousePressState state = TakeButtonPresses(polls.mouse, button);
  CountMousePoll(polls);
  return state;
}

bool PressBeingReported(const PressPolls& polls) {
  return polls.held_back != 0 || polls.polls_since_press < kPollsToSeeAPress;
}

void ReleaseHeldBack(PressPolls& polls) {
  if (polls.held_back == 0) return;
  polls.mouse.buttons &= static_cast<std::uint16_t>(~polls.held_back);
  polls.held_back = 0;
  polls.polls_since_press = kPollsToSeeAPress;
  polls.release_news = true;
}

void ReleaseSeenClicks(PressPolls& polls) {
  if (polls.polls_since_press != 0) ReleaseHeldBack(polls);
}

bool TakeReleaseNews(PressPolls& polls) {
  const bool news = polls.release_news;
  polls.release_news = false;
  return news;
}

bool ReleaseAllButtons(PressPolls& polls) {
  const bool held = polls.mouse.buttons != 0;
  polls.mouse.buttons = 0;
  polls.held_back = 0;
  return held;
}

}  // namespace pc
