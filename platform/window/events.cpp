// Window events and the polls that read them: pointer, buttons, keys and the
// close request; and the rule that keeps a polling program from spinning a
// core: a poll that finds nothing new, after a few that found nothing either,
// blocks until there is news for the program (input, a frame presented) or a
// frame falls due, or sleeps about a millisecond while a button is held.
#include <SDL.h>

#include <algorithm>
#include <optional>

#include "platform/devices.h"
#include "platform/pc.h"
#include "platform/press_polls.h"
#include "platform/time_units.h"
#include "platform/window/display_connection.h"
#include "platform/window/keystrokes.h"
#include "platform/window/window_pc.h"

namespace window {

namespace {

// Polls in a row that may find nothing before one waits: enough for a loop
// that reads position and buttons in separate calls to see one event in
// all of them.
constexpr int kIdlePollsBeforeWait = 16;
// After news that is only the pointer's motion, polls before one waits,
// the one that took it included: a program reads x, y and the buttons in
// three polls, and the motion may come in the middle of such a round, whose
// x was read before it; the rest of that round and one whole round more
// read the new place. So a motion that changes nothing on the screen costs
// a few polls and no more, and a menu's highlight still follows it.
constexpr int kPollsAfterMotion = 5;
constexpr int kHeldButtonWaitMs = 1;
constexpr int kSpeakerTopUpMs = 20;
constexpr int kNoWindowWaitMs = 50;  // no window, no input: only the speaker wakes it
constexpr int kSignalCheckMs = 100;  // the longest a wait runs before it looks for a signal

void AnswerPoll();

struct Events {
  int idle_polls = 0;
  pc::PressPolls press_polls{pc::TheMachine().mouse, AnswerPoll};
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
bool PlacePointer(const frames::ScreenPoint& point) {
  return pc::PlacePointer(TheEvents().press_polls, point.x, point.y);
}

bool MovePointer(int window_x, int window_y) {
  return PlacePointer(ScreenPointAt(window_x, window_y));
}

// SDL reports one button at a time, with the pointer's place at that moment.
bool SetButton(const SDL_MouseButtonEvent& event) {
  auto& polls = TheEvents().press_polls;
  const std::uint16_t bit = ButtonBit(event.button);
  const std::uint16_t held = pc::ButtonsHeld(polls);
  const auto now_held =
      static_cast<std::uint16_t>(event.state == SDL_PRESSED ? held | bit : held & ~bit);
  const frames::ScreenPoint point = ScreenPointAt(event.x, event.y);
  return pc::SetHeldButtons(polls, now_held, point.x, point.y);
}

bool ReleaseButtons() {
  return pc::ReleaseAllButtons(TheEvents().press_polls);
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
  auto keystroke = KeystrokeFromKey(event.keysym.sym);
  if (!keystroke) keystroke = ControlKeystroke(event.keysym.sym, event.keysym.mod);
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

// After news, the polls left before one waits: a motion of the pointer
// alone needs one reading of x, y and the buttons; other news (and a press
// still being reported, whose release waits for polls) the full count.
void CountPollsAfterNews(bool presented) {
  auto& events = TheEvents();
  const bool motion_only =
      !events.news_besides_motion && !pc::PressBeingReported(events.press_polls) && !presented;
  events.news_besides_motion = false;
  // A motion leaves at least its few polls, and does not cut short the
  // count of news before it.
  events.idle_polls =
      motion_only ? std::min(events.idle_polls, kIdlePollsBeforeWait - kPollsAfterMotion) : 0;
}

// How long an idle poll may wait: a held button is looked at again soon.
int PollWaitMs(FrameState frame) {
  return pc::TheMachine().mouse.buttons != 0 ? kHeldButtonWaitMs : IdleWaitMs(frame);
}

// Waits until there is news for the program (input, a frame presented) or
// the wait's time is over. An event that brings no news (a motion within the
// same screen pixel, a window event) is taken and the wait goes on: the
// program has nothing new to see, so it does not run a pass for it.
void WaitForNews(FrameState frame) {
  std::optional<std::uint64_t> end_us;  // none: no end
  for (;;) {
    const std::uint64_t now_us = NowUs();
    // What the events taken so far asked for (a title note's end) may end
    // the wait sooner than it was to end.
    if (const int wait_ms = PollWaitMs(frame); wait_ms >= 0) {
      const std::uint64_t asked_us = now_us + static_cast<std::uint64_t>(wait_ms) * 1000;
      end_us = end_us ? std::min(*end_us, asked_us) : asked_us;
    }
    int timeout_ms = -1;
    if (end_us) {
      timeout_ms = pc::MsCovering(*end_us - std::min(*end_us, now_us));
    }
    const bool input = WaitForEvents(timeout_ms);
    // A picture the window lost may have to wait for its frame's turn.
    frame = PresentAfterWait(frame);
    if (input || frame == FrameState::kPresented) {
      CountPollsAfterNews(frame == FrameState::kPresented);
      return;
    }
    if (end_us && NowUs() >= *end_us) return;
    TakePendingSignal();
  }
}

// The poll rule, after the poll's service round found `service`.
void WaitWhenIdle(const Service& service) {
  auto& events = TheEvents();
  if (pc::TakeReleaseNews(events.press_polls)) events.idle_polls = 0;
  if (service.input || service.frame == FrameState::kPresented) {
    CountPollsAfterNews(service.frame == FrameState::kPresented);
    return;
  }
  events.news_besides_motion = false;
  if (++events.idle_polls < kIdlePollsBeforeWait) return;
  WaitForNews(service.frame);
  ApplyPointerVisibility();
}

// One input poll: keep the window alive, then wait if nothing is new.
void AnswerPoll() {
  WaitWhenIdle(ServiceWindow());
}

// Waits for a keystroke, keeping the window alive meanwhile.
std::uint16_t WaitForKeystroke() {
  std::uint16_t key = 0;
  for (;;) {
    const Service service = ServiceWindow();
    // Not looking at the mouse: a click let go of meanwhile does not outlast the wait.
    pc::ReleaseHeldBack(TheEvents().press_polls);
    if (pc::PopKey(pc::TheMachine().keys, key)) return key;
    WaitForEvents(IdleWaitMs(service.frame));
  }
}

// Takes every event SDL holds; true when input changed.
bool TakeEvents() {
  bool input = false;
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    input = HandleEvent(event) || input;
  }
  return input;
}

// Waits on the X connection until SDL has an event, timeout_ms has passed
// (forever when negative) or a signal was noted. SDL's own wait is not used on
// X: for every event that arrives while it waits it sends its window a
// wake-up message through a second connection, one more write and one more
// event to read for each motion of the pointer.
void WaitOnConnection(int timeout_ms) {
  const std::uint64_t end_us = NowUs() + static_cast<std::uint64_t>(std::max(0, timeout_ms)) * 1000;
  while (!SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) && !SignalNoted()) {
    int left_ms = -1;
    if (timeout_ms >= 0) {
      const std::uint64_t now_us = NowUs();
      if (now_us >= end_us) return;
      left_ms = pc::MsCovering(end_us - now_us);
    }
    if (!AwaitConnection(left_ms, SignalNoteFd())) return;
    SDL_PumpEvents();
  }
}

}  // namespace

bool PumpEvents() {
  if (!WindowOpen()) return false;
  SDL_PumpEvents();
  return TakeEvents();
}

bool WaitForEvents(int timeout_ms) {
  if (ConnectionWatched()) {
    WaitOnConnection(timeout_ms);
    return TakeEvents();
  }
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
    timeout_ms = std::max(1, pc::MsCovering(UsUntilFrameDue()));
  }
  if (SpeakerSounding()) {
    timeout_ms = timeout_ms < 0 ? kSpeakerTopUpMs : std::min(timeout_ms, kSpeakerTopUpMs);
  }
  if (const auto note_us = UsUntilTitleNoteEnds()) {
    const int note_ms = std::max(1, pc::MsCovering(*note_us));
    timeout_ms = timeout_ms < 0 ? note_ms : std::min(timeout_ms, note_ms);
  }
  return timeout_ms;
}

void ReleaseSeenClicks() {
  pc::ReleaseSeenClicks(TheEvents().press_polls);
}

void KeepNewsForPolls() {
  TheEvents().idle_polls = 0;
}

void DropPendingInput() {
  if (WindowOpen()) {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
  }
  ReleaseButtons();
  frames::ScreenPoint point;
  if (CurrentPointer(point)) PlacePointer(point);
  TheEvents().idle_polls = 0;
}

}  // namespace window

namespace pc {

MouseState MouseDriverState() {
  return PollMouseState(window::TheEvents().press_polls);
}

MousePressState MouseDriverPressState(std::uint16_t button) {
  return PollButtonPresses(window::TheEvents().press_polls, button);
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

// No page around this PC reads the document or asks to open a file.
void SetDocumentSource(DocumentSource) {}
std::string TakeOpenRequest() {
  return {};
}

}  // namespace pc
