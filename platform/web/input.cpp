// The pointer and the keys on the web PC, and the polls that read them. The
// page's pointer events and its keys and typed text change the machine
// between the program's polls; a poll that finds nothing new, after a few
// that found nothing either, waits at the yield point for the next event
// (or for the next animation frame while a button is held, so that a held
// button goes on repeating its command).
#include <emscripten.h>

#include <array>
#include <string_view>
#include <vector>

#include "platform/devices.h"
#include "platform/last_resort.h"
#include "platform/pc.h"
#include "platform/press_polls.h"
#include "platform/web/key_names.h"
#include "platform/web/web_pc.h"

namespace web {

namespace {

EM_JS(void, AskForFrameToo, (), { GlyphWeb.askForFrame(); });
EM_JS(void, TellReadingKeys, (int reading), { GlyphWeb.setReadingKeys(reading); });
EM_JS(void, FeedQueuedKey, (), { GlyphWeb.feedQueuedKey(); });

// Polls in a row that may find nothing before one waits: enough for a loop
// that reads position and buttons in separate calls to see one event in
// all of them.
constexpr int kIdlePollsBeforeWait = 16;

// A pointer event of the page, in screen pixels.
struct PointerEvent {
  int x = 0;
  int y = 0;
  std::uint16_t held = 0;
};

void AnswerMousePoll();

struct Input {
  bool news = false;
  bool reading_keys = false;  // what the page was last told
  int idle_polls = 0;
  pc::PressPolls press_polls{pc::TheMachine().mouse, AnswerMousePoll};
  // The events that ended a poll's wait, for the next poll: see SetPointer.
  bool poll_waiting = false;
  std::vector<PointerEvent> for_next_poll;
};

Input& TheInput() {
  static Input input;
  return input;
}

std::array<char, 32>& TheKeyBuffer() {
  static std::array<char, 32> buffer{};
  return buffer;
}

void ApplyPointer(const PointerEvent& event) {
  auto& input = TheInput();
  if (pc::SetHeldButtons(input.press_polls, event.held, event.x, event.y)) {
    input.news = true;
  }
}

// A pointer event of the page: where it is on the canvas and the buttons
// held, which go down there. An event that comes while a poll waits reaches
// the machine at the next poll: the waiting poll answers what the program
// would have found had it polled on meanwhile. A loop that waits for the
// buttons to go up, then for a new press, thus sees them up before a
// finger's tap, which comes with no move before it.
void SetPointer(int canvas_x, int canvas_y, std::uint16_t held) {
  PointerEvent event;
  event.held = held;
  ScreenPointAt(canvas_x, canvas_y, event.x, event.y);
  auto& input = TheInput();
  if (input.poll_waiting) {
    input.for_next_poll.push_back(event);
  } else {
    ApplyPointer(event);
  }
}

void ApplyEventsForThisPoll() {
  auto& input = TheInput();
  for (const PointerEvent& event : input.for_next_poll) ApplyPointer(event);
  input.for_next_poll.clear();
}

// The page keeps its text field focused while the program reads keys for a
// line (on a phone that opens the keyboard): from the wait for a keystroke
// until the program looks at the mouse again.
void SetReadingKeys(bool reading) {
  auto& input = TheInput();
  if (input.reading_keys == reading) return;
  input.reading_keys = reading;
  TellReadingKeys(reading ? 1 : 0);
}

// The poll rule, after the poll's service round found `service`.
void WaitWhenIdle(const Service& service) {
  auto& input = TheInput();
  if (pc::TakeReleaseNews(input.press_polls)) input.idle_polls = 0;
  if (service.input || service.frame == FrameState::kPresented) {
    input.idle_polls = 0;
    return;
  }
  if (++input.idle_polls < kIdlePollsBeforeWait) return;
  if (pc::TheMachine().mouse.buttons != 0) AskForFrameToo();
  input.poll_waiting = true;
  Yield(-1);
  input.poll_waiting = false;
  if (PresentIfDue() == FrameState::kPresented) input.idle_polls = 0;
  ApplyPointerVisibility();
}

void AnswerPoll() {
  WaitWhenIdle(ServicePage());
}

// The program looks at the mouse, no longer at the keys of a line.
void AnswerMousePoll() {
  SetReadingKeys(false);
  AnswerPoll();
}

// Text that came whole (a paste, an input method's word) waits in the page
// and is typed one key at a time, as the program takes them: a read that
// flushes the type-ahead buffer first would lose the rest.
void TakeQueuedKey() {
  if (pc::TheMachine().keys.count == 0) FeedQueuedKey();
}

std::uint16_t WaitForKeystroke() {
  std::uint16_t key = 0;
  for (;;) {
    ServicePage();
    // Not looking at the mouse: a click let go of meanwhile does not outlast the wait.
    pc::ReleaseHeldBack(TheInput().press_polls);
    TakeQueuedKey();
    if (pc::PopKey(pc::TheMachine().keys, key)) return key;
    Yield(-1);
  }
}

}  // namespace

void NoteNews() {
  TheInput().news = true;
}

bool TakeInputNews() {
  auto& input = TheInput();
  const bool news = input.news;
  input.news = false;
  return news;
}

Service ServicePage() {
  ApplyEventsForThisPoll();
  Service service;
  service.input = TakeInputNews();
  service.frame = PresentIfDue();
  ApplyPointerVisibility();
  return service;
}

void ReleaseSeenClicks() {
  pc::ReleaseSeenClicks(TheInput().press_polls);
}

void DropPendingInput() {
  auto& input = TheInput();
  input.for_next_poll.clear();
  pc::ReleaseAllButtons(input.press_polls);
  input.idle_polls = 0;
  pc::FlushKeys(pc::TheMachine().keys);
}

}  // namespace web

// Where the page writes a key's name for GlyphWebKey: a KeyboardEvent.key
// value or one typed character, in UTF-8 and ended by a zero byte (the
// page's kKeyBufferBytes is its size).
extern "C" EMSCRIPTEN_KEEPALIVE char* GlyphWebKeyBuffer() {
  return web::TheKeyBuffer().data();
}

// Called by the page for a key or a typed character in the key buffer: 1
// when the code page or the named keys have it (the page then keeps the
// browser from acting on it too), 0 when it is ignored. With `push`, its
// keystroke goes into the type-ahead buffer.
extern "C" EMSCRIPTEN_KEEPALIVE int GlyphWebKey(int push) {
  auto& buffer = web::TheKeyBuffer();
  buffer.back() = '\0';
  const auto keystroke = web::KeystrokeFromKeyName(std::string_view(buffer.data()));
  if (!keystroke) return 0;
  if (push != 0 && pc::PushKey(pc::TheMachine().keys, *keystroke)) web::TheInput().news = true;
  return 1;
}

// Called by the page's pointer events on the canvas: the pointer's canvas
// pixel and the buttons held (bit 0 left, bit 1 right, bit 2 middle).
extern "C" EMSCRIPTEN_KEEPALIVE void GlyphWebPointer(int canvas_x, int canvas_y, int buttons) {
  web::SetPointer(canvas_x, canvas_y, static_cast<std::uint16_t>(buttons));
}

namespace pc {

MouseState MouseDriverState() {
  return PollMouseState(web::TheInput().press_polls);
}

MousePressState MouseDriverPressState(std::uint16_t button) {
  return PollButtonPresses(web::TheInput().press_polls, button);
}

bool BiosKeyWaiting() {
  web::AnswerPoll();
  web::TakeQueuedKey();
  return TheMachine().keys.count > 0;
}

std::uint16_t BiosTakeKey() {
  return web::WaitForKeystroke();
}

std::uint8_t DosFlushAndReadKey() {
  web::SetReadingKeys(true);
  web::TakeInputNews();
  FlushKeys(TheMachine().keys);
  return static_cast<std::uint8_t>(web::WaitForKeystroke() & 0xFF);
}

// A browser tab closes without asking the program.
// A page that is closed sends no signal; its files are kept as they are
// written. The save serves a heap that runs out.
void SetLastResortSave(LastResortSave save) {
  KeepLastResortSave(save);
}

bool TakeCloseRequest() {
  return false;
}

void SetCloseEndsProgram(bool) {}

}  // namespace pc
