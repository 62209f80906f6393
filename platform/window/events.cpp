// Window events and the polls that read them: pointer, buttons, keys and the
// close request; and the rule that keeps a polling program from spinning a
// core: a poll that finds nothing new, after a few that found nothing either,
// blocks until the next event (or a due frame), or sleeps about a millisecond
// while a button is held.
#include <SDL.h>

#include <algorithm>

#include "platform/devices.h"
#include "platform/pc.h"
#include "platform/window/keystrokes.h"
#include "platform/window/window_pc.h"

namespace window {

namespace {

// Polls in a row that may find nothing before one waits: enough for a loop
// that reads position and buttons in separate calls to see one event in
// all of them.
constexpr int kIdlePollsBeforeWait = 16;
// After news that is only the pointer's motion, polls before one waits:
// enough for one reading of x, y and the buttons, so that a motion that
// changes nothing on the screen costs a few polls and no more.
constexpr int kPollsAfterMotion = 4;
constexpr int kHeldButtonWaitMs = 1;
constexpr int kSpeakerTopUpMs = 20;
constexpr int kNoWindowWaitMs = 50;  // no window, no input: only the speaker wakes it
constexpr int kSignalCheckMs = 100;  // the longest a wait runs before it looks for a signal
// A press is reported by at least this many mouse polls, however quickly it
// was released (a tap on a touchpad, a press and release read in one go):
// enough for a loop that reads position and buttons in separate calls.
constexpr int kPollsToSeeAPress = 8;

struct Events {
  int idle_polls = 0;
  int polls_since_press = kPollsToSeeAPress;
  std::uint16_t pending_release = 0;  // buttons released before their press was seen
  bool news_besides_motion = false;  // input other than motion since the last poll's service
  bool close_requested = false;
  bool close_ends_program = false;
};

Events& TheEvents() {
  static Events events;
  return events;
}

std::uint16_t ButtonBit(std::uint8_t sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT:
      return pc::kButtonLeft;
    case SDL_BUTTON_RIGHT:
      return pc::kButtonRight;
    case SDL_BUTTON_MIDDLE:
      return pc::kButtonMiddle;
    default:
      return 0;
  }
}

// True when the pointer moved to another screen pixel.
bool PlacePointer(const ScreenPoint& point) {
  auto& mouse = pc::TheMachine().mouse;
  if (point.x == mouse.pixel_x && point.y == mouse.pixel_y) return false;
  mouse.pixel_x = static_cast<std::uint16_t>(point.x);
  mouse.pixel_y = static_cast<std::uint16_t>(point.y);
  return true;
}

bool MovePointer(int window_x, int window_y) {
  return PlacePointer(ScreenPointAt(window_x, window_y));
}

bool SetButton(const SDL_MouseButtonEvent& event) {
  auto& mouse = pc::TheMachine().mouse;
  const bool moved = MovePointer(event.x, event.y);
  const std::uint16_t before = mouse.buttons;
  const std::uint16_t bit = ButtonBit(event.button);
  auto& events = TheEvents();
  if (event.state == SDL_PRESSED) {
    mouse.buttons |= bit;
    events.pending_release &= static_cast<std::uint16_t>(~bit);
    events.polls_since_press = 0;
  } else if (events.polls_since_press < kPollsToSeeAPress) {
    events.pending_release |= bit;
  } else {
    mouse.buttons &= static_cast<std::uint16_t>(~bit);
  }
  return moved || mouse.buttons != before;
}

bool ReleaseButtons() {
  auto& mouse = pc::TheMachine().mouse;
  const bool held = mouse.buttons != 0;
  mouse.buttons = 0;
  TheEvents().pending_release = 0;
  return held;
}

// After a mouse poll: the releases held back until their press was seen.
void CountMousePoll() {
  auto& events = TheEvents();
  if (events.polls_since_press < kPollsToSeeAPress) ++events.polls_since_press;
  if (events.pending_release == 0 || events.polls_since_press < kPollsToSeeAPress) return;
  auto& mouse = pc::TheMachine().mouse;
  mouse.buttons &= static_cast<std::uint16_t>(~events.pending_release);
  events.pending_release = 0;
  events.idle_polls = 0;  // the release is news for the next polls
}

bool PushKeystrokes(const char* text) {
  bool pushed = false;
  for (const std::uint16_t key : KeystrokesFromText(text)) {
    pushed = pc::PushKey(pc::TheMachine().keys, key) || pushed;
  }
  return pushed;
}

// The window's own keys are done here and never reach the program; a held
// one does its work once.
void DoWindowKey(WindowKey key) {
  switch (key) {
    case WindowKey::kToggleFullscreen:
      ToggleFullscreen();
      return;
    case WindowKey::kToggleAspect:
      ToggleAspect();
      return;
    case WindowKey::kScreenshot:
      TakeScreenshot();
      return;
  }
}

bool PressKey(const SDL_KeyboardEvent& event) {
  if (const auto window_key = WindowKeyFromKey(event.keysym.sym, event.keysym.mod)) {
    if (!event.repeat) DoWindowKey(*window_key);
    return false;
  }
  const auto keystroke = KeystrokeFromKey(event.keysym.sym);
  return keystroke && pc::PushKey(pc::TheMachine().keys, *keystroke);
}

// The request is news for the program: a blocked poll returns so that the
// main loop can take it.
bool RequestClose() {
  auto& events = TheEvents();
  events.close_requested = true;
  if (events.close_ends_program) pc::ExitProgram(0);
  return true;
}

bool HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_SHOWN:
      RequestRepaint();
      return false;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return ReleaseButtons();  // the release may go to another window
    case SDL_WINDOWEVENT_CLOSE:
      return RequestClose();
    default:
      return false;
  }
}

// Applies one event to the machine; true when it changed the input the
// program can see.
bool HandleInputEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return MovePointer(event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return SetButton(event.button);
    case SDL_TEXTINPUT:
      return PushKeystrokes(event.text.text);
    case SDL_KEYDOWN:
      return PressKey(event.key);
    case SDL_WINDOWEVENT:
      return HandleWindowEvent(event.window);
    case SDL_QUIT:
      return RequestClose();
    default:
      return false;
  }
}

// True when the event changed the input the program can see; what is not
// the pointer's motion is marked as such.
bool HandleEvent(const SDL_Event& event) {
  const bool news = HandleInputEvent(event);
  if (news && event.type != SDL_MOUSEMOTION) TheEvents().news_besides_motion = true;
  return news;
}

// The poll rule, after the poll's service round found `service`.
void WaitWhenIdle(const Service& service) {
  auto& events = TheEvents();
  // A press still being reported keeps the full count: its release waits
  // for polls.
  const bool press_pending =
      events.pending_release != 0 || events.polls_since_press < kPollsToSeeAPress;
  const bool motion_only = service.input && !events.news_besides_motion && !press_pending &&
                           service.frame != FrameState::kPresented;
  events.news_besides_motion = false;
  if (motion_only) {
    events.idle_polls = std::max(events.idle_polls, kIdlePollsBeforeWait - kPollsAfterMotion);
    return;
  }
  if (service.input || service.frame == FrameState::kPresented) {
    events.idle_polls = 0;
    return;
  }
  if (++events.idle_polls < kIdlePollsBeforeWait) return;
  const bool held = pc::TheMachine().mouse.buttons != 0;
  const int timeout_ms = held ? kHeldButtonWaitMs : IdleWaitMs(service.frame);
  const bool input = WaitForEvents(timeout_ms);
  if (input || PresentIfDue() == FrameState::kPresented) events.idle_polls = 0;
  ApplyPointerVisibility();
}

// One input poll: keep the window alive, then wait if nothing is new.
void AnswerPoll() {
  WaitWhenIdle(ServiceWindow());
}

// A program waiting for a key is not looking at the mouse: a press let go of
// meanwhile has ended, whether or not a poll saw it, and must not stay down
// for the polls after the wait.
void ReleaseLatchedPresses() {
  auto& events = TheEvents();
  if (events.pending_release == 0) return;
  auto& mouse = pc::TheMachine().mouse;
  mouse.buttons &= static_cast<std::uint16_t>(~events.pending_release);
  events.pending_release = 0;
  events.polls_since_press = kPollsToSeeAPress;
  events.idle_polls = 0;
}

// Waits for a keystroke, keeping the window alive meanwhile.
std::uint16_t WaitForKeystroke() {
  std::uint16_t key = 0;
  for (;;) {
    const Service service = ServiceWindow();
    ReleaseLatchedPresses();
    if (pc::PopKey(pc::TheMachine().keys, key)) return key;
    WaitForEvents(IdleWaitMs(service.frame));
  }
}

}  // namespace

bool PumpEvents() {
  if (!WindowOpen()) return false;
  bool input = false;
  SDL_Event event;
  while (SDL_PollEvent(&event)) input = HandleEvent(event) || input;
  return input;
}

bool WaitForEvents(int timeout_ms) {
  // A signal does not wake a wait inside SDL: it is noted and taken soon.
  if (LastResortSaveSet() && (timeout_ms < 0 || timeout_ms > kSignalCheckMs)) {
    timeout_ms = kSignalCheckMs;
  }
  if (!WindowOpen()) {
    const int wait_ms = timeout_ms < 0 ? kNoWindowWaitMs : timeout_ms;
    SDL_Delay(static_cast<Uint32>(wait_ms));
    return false;
  }
  SDL_Event event;
  const int got = timeout_ms < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, timeout_ms);
  if (!got) return false;
  const bool input = HandleEvent(event);
  return PumpEvents() || input;
}

Service ServiceWindow() {
  TakePendingSignal();
  Service service;
  service.input = PumpEvents();
  service.frame = PresentIfDue();
  EndTitleNoteWhenDue();
  ApplyPointerVisibility();
  TopUpSpeaker();
  return service;
}

int IdleWaitMs(FrameState frame) {
  int timeout_ms = -1;
  if (frame == FrameState::kDue) {
    timeout_ms = std::max(1, static_cast<int>((UsUntilFrameDue() + 999) / 1000));
  }
  if (SpeakerSounding()) {
    timeout_ms = timeout_ms < 0 ? kSpeakerTopUpMs : std::min(timeout_ms, kSpeakerTopUpMs);
  }
  if (const auto note_us = UsUntilTitleNoteEnds()) {
    const int note_ms = std::max(1, static_cast<int>((*note_us + 999) / 1000));
    timeout_ms = timeout_ms < 0 ? note_ms : std::min(timeout_ms, note_ms);
  }
  return timeout_ms;
}

void ReleaseSeenClicks() {
  auto& events = TheEvents();
  if (events.pending_release == 0 || events.polls_since_press == 0) return;
  auto& mouse = pc::TheMachine().mouse;
  mouse.buttons &= static_cast<std::uint16_t>(~events.pending_release);
  events.pending_release = 0;
  events.polls_since_press = kPollsToSeeAPress;
  events.idle_polls = 0;
}

void DropPendingInput() {
  if (WindowOpen()) {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
  }
  ReleaseButtons();
  ScreenPoint point;
  if (CurrentPointer(point)) PlacePointer(point);
  TheEvents().idle_polls = 0;
}

}  // namespace window

namespace pc {

MouseState MouseDriverState() {
  window::AnswerPoll();
  const MouseState state = ReportMouse(TheMachine().mouse);
  window::CountMousePoll();
  return state;
}

bool BiosKeyWaiting() {
  window::AnswerPoll();
  return TheMachine().keys.count > 0;
}

std::uint16_t BiosTakeKey() {
  return window::WaitForKeystroke();
}

std::uint8_t DosFlushAndReadKey() {
  window::PumpEvents();
  FlushKeys(TheMachine().keys);
  return static_cast<std::uint8_t>(window::WaitForKeystroke() & 0xFF);
}

bool TakeCloseRequest() {
  auto& events = window::TheEvents();
  const bool requested = events.close_requested;
  events.close_requested = false;
  return requested;
}

void SetCloseEndsProgram(bool ends) {
  window::TheEvents().close_ends_program = ends;
}

}  // namespace pc
