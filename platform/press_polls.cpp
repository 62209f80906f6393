#include "platform/press_polls.h"

namespace pc {

namespace {

constexpr std::uint16_t kAllButtons = kButtonLeft | kButtonRight | kButtonMiddle;

void PressButtons(PressPolls& polls, MouseDriver& mouse, std::uint16_t pressed) {
  PressMouseButtons(mouse, pressed);
  polls.held_back &= static_cast<std::uint16_t>(~pressed);
  polls.polls_since_press = 0;
}

void ReleaseButtons(PressPolls& polls, MouseDriver& mouse, std::uint16_t released) {
  if (polls.polls_since_press < kPollsToSeeAPress) {
    polls.held_back |= released;
  } else {
    mouse.buttons &= static_cast<std::uint16_t>(~released);
  }
}

// After each mouse poll.
void CountMousePoll(PressPolls& polls, MouseDriver& mouse) {
  if (polls.polls_since_press < kPollsToSeeAPress) ++polls.polls_since_press;
  if (polls.polls_since_press >= kPollsToSeeAPress) ReleaseHeldBack(polls, mouse);
}

}  // namespace

bool PlacePointer(MouseDriver& mouse, int pixel_x, int pixel_y) {
  if (pixel_x == mouse.pixel_x && pixel_y == mouse.pixel_y) return false;
  mouse.pixel_x = static_cast<std::uint16_t>(pixel_x);
  mouse.pixel_y = static_cast<std::uint16_t>(pixel_y);
  return true;
}

std::uint16_t ButtonsHeld(const PressPolls& polls, const MouseDriver& mouse) {
  return static_cast<std::uint16_t>(mouse.buttons & ~polls.held_back);
}

bool SetHeldButtons(PressPolls& polls, MouseDriver& mouse, std::uint16_t held, int pixel_x,
                    int pixel_y) {
  const bool moved = PlacePointer(mouse, pixel_x, pixel_y);
  const std::uint16_t before = mouse.buttons;
  const std::uint16_t was_held = ButtonsHeld(polls, mouse);
  const auto pressed = static_cast<std::uint16_t>(held & ~was_held & kAllButtons);
  const auto released = static_cast<std::uint16_t>(was_held & ~held & kAllButtons);
  // A press first: a release in the same event waits for the press's polls.
  if (pressed != 0) PressButtons(polls, mouse, pressed);
  if (released != 0) ReleaseButtons(polls, mouse, released);
  return moved || mouse.buttons != before;
}

MouseState PollMouseState(PressPolls& polls, MouseDriver& mouse) {
  const MouseState state = ReportMouse(mouse);
  CountMousePoll(polls, mouse);
  return state;
}

MousePressState PollButtonPresses(PressPolls& polls, MouseDriver& mouse, std::uint16_t button) {
  const MousePressState state = TakeButtonPresses(mouse, button);
  CountMousePoll(polls, mouse);
  return state;
}

bool PressBeingReported(const PressPolls& polls) {
  return polls.held_back != 0 || polls.polls_since_press < kPollsToSeeAPress;
}

void ReleaseHeldBack(PressPolls& polls, MouseDriver& mouse) {
  if (polls.held_back == 0) return;
  mouse.buttons &= static_cast<std::uint16_t>(~polls.held_back);
  polls.held_back = 0;
  polls.polls_since_press = kPollsToSeeAPress;
  polls.release_news = true;
}

void ReleaseSeenClicks(PressPolls& polls, MouseDriver& mouse) {
  if (polls.polls_since_press != 0) ReleaseHeldBack(polls, mouse);
}

bool TakeReleaseNews(PressPolls& polls) {
  const bool news = polls.release_news;
  polls.release_news = false;
  return news;
}

bool ReleaseAllButtons(PressPolls& polls, MouseDriver& mouse) {
  const bool held = mouse.buttons != 0;
  mouse.buttons = 0;
  polls.held_back = 0;
  return held;
}

}  // namespace pc
