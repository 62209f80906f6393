// How a press reaches a program that polls the mouse, the same on every PC
// that takes its buttons from real events: a press is reported by at least
// kPollsToSeeAPress mouse polls, however quickly it was released (a tap on a
// touchpad, a press and release that came between two polls), and it goes
// down at the position that came with its button event. The PC feeds its
// events and polls in, and hands the rule its answer to a poll; nothing here
// waits or knows a window or a page.
#pragma once

#include <cstdint>

#include "platform/devices.h"

namespace pc {

// Enough polls for a loop that reads position and buttons in separate calls.
inline constexpr int kPollsToSeeAPress = 8;

// The PC's answer to a mouse poll, given before the driver reports: it keeps
// the PC alive, takes the input that came meanwhile, and makes a program that
// polls and finds nothing new wait.
using PollAnswer = void (*)();

struct PressPolls {
  MouseDriver& mouse;                         // the driver whose buttons the rule reports
  PollAnswer answer = nullptr;                // none: a poll is only counted
  int polls_since_press = kPollsToSeeAPress;  // mouse polls since the last press
  std::uint16_t held_back = 0;                // buttons released before their press was seen
  bool release_news = false;                  // a held-back release went, unseen by any poll
};

// Moves the physical pointer to screen pixel (pixel_x, pixel_y), which the
// PC has already clamped to the screen; true when it is another pixel.
bool PlacePointer(PressPolls& polls, int pixel_x, int pixel_y);

// The buttons the person holds now (held-back releases are not held).
std::uint16_t ButtonsHeld(const PressPolls& polls);

// A button event: `held` (bits of kButtonLeft, kButtonRight, kButtonMiddle)
// is what is held now, with the pointer at the pixel that came with it. The
// pointer goes there first, so that each new press counts there; a release
// that comes before the latest press was seen by kPollsToSeeAPress polls is
// held back until it has been. True when the pointer's pixel or the buttons
// the program sees changed.
bool SetHeldButtons(PressPolls& polls, std::uint16_t held, int pixel_x, int pixel_y);

// Functions 3 and 5 as mouse polls: the PC's answer, the driver's report,
// and then the poll counted; once the press has been seen, the held-back
// releases go (for the next poll to report).
MouseState PollMouseState(PressPolls& polls);
MousePressState PollButtonPresses(PressPolls& polls, std::uint16_t button);

// True while a press is still owed polls or a release is held back.
bool PressBeingReported(const PressPolls& polls);

// A wait for a key: the program is not looking at the mouse, so a press let
// go of meanwhile has ended whether or not a poll saw it.
void ReleaseHeldBack(PressPolls& polls);

// A delay: a quick click that at least one poll has sampled is released, so
// the program's next wait sees the button up.
void ReleaseSeenClicks(PressPolls& polls);

// True once after held-back releases went: news for the PC's next polls,
// which are not to wait before one has reported it.
bool TakeReleaseNews(PressPolls& polls);

// Every button goes up at once (the input went elsewhere, or is thrown
// away); true when any was down.
bool ReleaseAllButtons(PressPolls& polls);

}  // namespace pc
