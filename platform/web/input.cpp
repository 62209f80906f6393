// The pointer and the keys on the web PC, and the polls that read them. The
// page's pointer events and the canvas's key events change the machine
// between the program's polls; a poll that finds nothing new, after a few
// that found nothing either, waits at the yield point for the next event
// (or for the next animation frame while a button is held, so that a held
// button goes on repeating its command).
#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/devices.h"
#include "platform/pc.h"
#include "platform/web/key_names.h"
#include "platform/web/web_pc.h"

namespace web {

namespace {

EM_JS(void, WakeProgram, (), { GlyphWeb.wake(); });
EM_JS(void, AskForFrameToo, (), { GlyphWeb.askForFrame(); });

// Polls in a row that may find nothing before one waits: enough for a loop
// that reads position and buttons in separate calls to see one event in
// all of them.
constexpr int kIdlePollsBeforeWait = 16;
// A press is reported by at least this many mouse polls, however quickly it
// was released: enough for a loop that reads position and buttons in
// separate calls.
constexpr int kPollsToSeeAPress = 8;
constexpr std::uint16_t kAllButtons = pc::kButtonLeft | pc::kButtonRight | pc::kButtonMiddle;

struct Input {
  bool news = false;
  int idle_polls = 0;
  int polls_since_press = kPollsToSeeAPress;
  std::uint16_t pending_release = 0;  // buttons released before their press was seen
};

Input& TheInput() {
  static Input input;
  return input;
}

void PlacePointer(int canvas_x, int canvas_y) {
  auto& mouse = pc::TheMachine().mouse;
  int x = 0, y = 0;
  ScreenPointAt(canvas_x, canvas_y, x, y);
  if (x == mouse.pixel_x && y == mouse.pixel_y) return;
  mouse.pixel_x = static_cast<std::uint16_t>(x);
  mouse.pixel_y = static_cast<std::uint16_t>(y);
  TheInput().news = true;
}

// The buttons the page reports held now: new ones are pressed, missing ones
// released (a release that comes before its press was seen waits for it).
void SetButtons(std::uint16_t held) {
  auto& mouse = pc::TheMachine().mouse;
  auto& input = TheInput();
  const std::uint16_t before = mouse.buttons;
  const auto pressed = static_cast<std::uint16_t>(held & ~before & kAllButtons);
  const auto released = static_cast<std::uint16_t>(before & ~held & kAllButtons);
  if (pressed != 0) {
    pc::PressMouseButtons(mouse, pressed);
    input.pending_release &= static_cast<std::uint16_t>(~pressed);
    input.polls_since_press = 0;
  }
  if (released != 0) {
    if (input.polls_since_press < kPollsToSeeAPress) {
      input.pending_release |= released;
    } else {
      mouse.buttons &= static_cast<std::uint16_t>(~released);
    }
  }
  if (mouse.buttons != before) input.news = true;
}

// After a mouse poll: the releases held back until their press was seen.
void CountMousePoll() {
  auto& input = TheInput();
  if (input.polls_since_press < kPollsToSeeAPress) ++input.polls_since_press;
  if (input.pending_release == 0 || input.polls_since_press < kPollsToSeeAPress) return;
  auto& mouse = pc::TheMachine().mouse;
  mouse.buttons &= static_cast<std::uint16_t>(~input.pending_release);
  input.pending_release = 0;
  input.idle_polls = 0;  // the release is news for the next polls
}

// True for a key that is the browser's own shortcut: one with Ctrl, Alt or
// Meta. Ctrl and Alt together are AltGr on the systems that report it so,
// which types characters (the Czech letters among them).
bool IsShortcut(const EmscriptenKeyboardEvent& event) {
  const bool alt_gr = event.ctrlKey && event.altKey;
  return !alt_gr && (event.ctrlKey || event.altKey || event.metaKey);
}

// A key typed on the canvas: its keystroke into the type-ahead buffer.
EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* event, void*) {
  if (IsShortcut(*event)) return EM_FALSE;
  const auto keystroke = KeystrokeFromKeyName(event->key);
  if (!keystroke) return EM_FALSE;
  if (pc::PushKey(pc::TheMachine().keys, *keystroke)) TheInput().news = true;
  WakeProgram();
  return EM_TRUE;  // the page does not act on the key too (Tab, Backspace, arrows)
}

void ListenForKeys() {
  static bool listening = false;
  if (listening) return;
  emscripten_set_keydown_callback("#screen", nullptr, EM_FALSE, OnKeyDown);
  listening = true;
}

// The poll rule, after the poll's service round found `service`.
void WaitWhenIdle(const Service& service) {
  auto& input = TheInput();
  if (service.input || service.frame == FrameState::kPresented) {
    input.idle_polls = 0;
    return;
  }
  if (++input.idle_polls < kIdlePollsBeforeWait) return;
  if (pc::TheMachine().mouse.buttons != 0) AskForFrameToo();
  Yield(-1);
  if (PresentIfDue() == FrameState::kPresented) input.idle_polls = 0;
  ApplyPointerVisibility();
}

void AnswerPoll() {
  WaitWhenIdle(ServicePage());
}

// A program waiting for a key is not looking at the mouse: a press let go of
// meanwhile has ended, whether or not a poll saw it, and must not stay down
// for the polls after the wait.
void ReleaseLatchedPresses() {
  auto& input = TheInput();
  if (input.pending_release == 0) return;
  auto& mouse = pc::TheMachine().mouse;
  mouse.buttons &= static_cast<std::uint16_t>(~input.pending_release);
  input.pending_release = 0;
  input.polls_since_press = kPollsToSeeAPress;
  input.idle_polls = 0;
}

std::uint16_t WaitForKeystroke() {
  std::uint16_t key = 0;
  for (;;) {
    ServicePage();
    ReleaseLatchedPresses();
    if (pc::PopKey(pc::TheMachine().keys, key)) return key;
    Yield(-1);
  }
}

}  // namespace

bool TakeInputNews() {
  ListenForKeys();
  auto& input = TheInput();
  const bool news = input.news;
  input.news = false;
  return news;
}

Service ServicePage() {
  Service service;
  service.input = TakeInputNews();
  service.frame = PresentIfDue();
  ApplyPointerVisibility();
  return service;
}

void ReleaseSeenClicks() {
  auto& input = TheInput();
  if (input.pending_release == 0 || input.polls_since_press == 0) return;
  auto& mouse = pc::TheMachine().mouse;
  mouse.buttons &= static_cast<std::uint16_t>(~input.pending_release);
  input.pending_release = 0;
  input.polls_since_press = kPollsToSeeAPress;
  input.idle_polls = 0;
}

void DropPendingInput() {
  auto& input = TheInput();
  pc::TheMachine().mouse.buttons = 0;
  input.pending_release = 0;
  input.idle_polls = 0;
  pc::FlushKeys(pc::TheMachine().keys);
}

}  // namespace web

// Called by the page's pointer events on the canvas: the pointer's canvas
// pixel and the buttons held (bit 0 left, bit 1 right, bit 2 middle).
extern "C" EMSCRIPTEN_KEEPALIVE void GlyphWebPointer(int canvas_x, int canvas_y, int buttons) {
  web::PlacePointer(canvas_x, canvas_y);
  web::SetButtons(static_cast<std::uint16_t>(buttons));
}

namespace pc {

MouseState MouseDriverState() {
  web::AnswerPoll();
  const MouseState state = ReportMouse(TheMachine().mouse);
  web::CountMousePoll();
  return state;
}

MousePressState MouseDriverPressState(std::uint16_t button) {
  web::AnswerPoll();
  const MousePressState state = TakeButtonPresses(TheMachine().mouse, button);
  web::CountMousePoll();
  return state;
}

bool BiosKeyWaiting() {
  web::AnswerPoll();
  return TheMachine().keys.count > 0;
}

std::uint16_t BiosTakeKey() {
  return web::WaitForKeystroke();
}

std::uint8_t DosFlushAndReadKey() {
  web::TakeInputNews();
  FlushKeys(TheMachine().keys);
  return static_cast<std::uint8_t>(web::WaitForKeystroke() & 0xFF);
}

// A browser tab closes without asking the program.
// A page that is closed sends no signal; its files are kept as they are written.
void SetLastResortSave(LastResortSave) {}

bool TakeCloseRequest() {
  return false;
}

void SetCloseEndsProgram(bool) {}

}  // namespace pc
