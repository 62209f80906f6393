// The headless PC's side of pc.h: input from scheduled steps, a virtual clock,
// and a record of everything the program did.
#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <iostream>

#include "platform/devices.h"
#include "platform/headless/headless.h"
#include "platform/headless/step_text.h"
#include "platform/last_resort.h"
#include "platform/pc.h"

namespace headless {

namespace {

// A settle step that has fallen due: since when it runs, and since when the
// screen has looked as it does now.
struct Settling {
  bool active = false;
  std::uint64_t started_ms = 0;
  std::uint64_t still_since_ms = 0;
  std::array<std::uint8_t, pc::kVideoBytes> video{};
  pc::Dac dac;
};

// Whether the program only polls, changing nothing: since when it has been
// watched, whether it did anything else meanwhile, and its screen then.
struct Idling {
  std::uint64_t since_ms = 0;
  bool busy = true;
  std::array<std::uint8_t, pc::kVideoBytes> video{};
  pc::Dac dac;
};

struct Run {
  std::uint64_t now_ms = 0;
  std::uint64_t max_ms = kDefaultMaxVirtualMs;
  std::uint64_t idle_jumps = 0;
  Idling idling;
  std::deque<Step> steps;
  std::deque<std::string> console_input;
  std::vector<PortWrite> port_log;
  std::vector<Tone> tones;
  bool tone_sounding = false;
  std::string console_output;
  std::string error_reports;
  std::string error_lines;
  int interpreter_runs = 0;
  std::string window_title;
  bool echo = false;
  bool trace = false;
  std::string trace_lines;
  std::deque<int> key_lines;  // the script line of each keystroke in the type-ahead buffer
  std::uint16_t unsampled_buttons = 0;  // pressed by a step, not yet seen by a mouse poll
  int press_line = 0;
  Settling settling;
};

Run& TheRun() {
  static Run run;
  return run;
}

// The port log keeps the first writes of a run; a long session cannot grow it
// without bound.
constexpr std::size_t kPortLogLimit = 4'000'000;

void Trace(const std::string& text) {
  auto& run = TheRun();
  if (!run.trace) return;
  // Appended piece by piece: GCC 12 at -O3 warns falsely about a literal
  // joined to a temporary string.
  std::string line = "[";
  line += std::to_string(run.now_ms);
  line += " ms] ";
  line += text;
  line += '\n';
  run.trace_lines += line;
  std::cerr << line << std::flush;
}

std::string LineText(int line_number) {
  return "line " + std::to_string(line_number) + ": ";
}

void PushScriptKey(const Step& step) {
  auto& run = TheRun();
  if (pc::PushKey(pc::TheMachine().keys, step.key)) {
    run.key_lines.push_back(step.line_number);
  } else {
    Trace(LineText(step.line_number) + KeyText(step.key) + " lost: the type-ahead buffer is full");
  }
}

void PressButtons(const Step& step) {
  auto& run = TheRun();
  auto& mouse = pc::TheMachine().mouse;
  run.unsampled_buttons |= static_cast<std::uint16_t>(step.buttons & ~mouse.buttons);
  run.press_line = step.line_number;
  pc::PressMouseButtons(mouse, step.buttons);
}

void ReleaseButtons(const Step& step) {
  auto& run = TheRun();
  const std::uint16_t unseen = run.unsampled_buttons & step.buttons;
  if (unseen != 0) {
    Trace(LineText(step.line_number) + "press of " + ButtonsText(unseen) + " (line " +
          std::to_string(run.press_line) + ") released before the program sampled the buttons");
  }
  run.unsampled_buttons &= static_cast<std::uint16_t>(~step.buttons);
  pc::TheMachine().mouse.buttons &= static_cast<std::uint16_t>(~step.buttons);
}

// Each keystroke still in the type-ahead buffer, as it is thrown away.
void TraceFlushedKeys(const char* why) {
  auto& run = TheRun();
  const auto& keys = pc::TheMachine().keys;
  for (int i = 0; i < keys.count; ++i) {
    const auto index = static_cast<std::size_t>(i);
    const std::size_t at = (static_cast<std::size_t>(keys.head) + index) % keys.keys.size();
    const int line = index < run.key_lines.size() ? run.key_lines[index] : 0;
    Trace(LineText(line) + KeyText(keys.keys[at]) + " flushed unread (" + why + ")");
  }
  run.key_lines.clear();
}

bool TakeKey(std::uint16_t& key) {
  if (!pc::PopKey(pc::TheMachine().keys, key)) return false;
  auto& lines = TheRun().key_lines;
  if (!lines.empty()) lines.pop_front();
  return true;
}

// Anything but a poll that finds nothing new: the program is not idle.
void MarkBusy() {
  TheRun().idling.busy = true;
}

// Moves the clock to `time_ms`, or ends the run where that passes its bound.
void AdvanceTo(std::uint64_t time_ms) {
  auto& run = TheRun();
  if (time_ms > run.max_ms) throw VirtualTimeOut{run.max_ms};
  run.now_ms = std::max(run.now_ms, time_ms);
}

void ApplyStep(const Step& step) {
  auto& machine = pc::TheMachine();
  MarkBusy();
  Trace(LineText(step.line_number) + StepText(step));
  switch (step.kind) {
    case StepKind::kMove:
      machine.mouse.pixel_x =
          static_cast<std::uint16_t>(std::clamp(step.x, 0, pc::kScreenWidth - 1));
      machine.mouse.pixel_y =
          static_cast<std::uint16_t>(std::clamp(step.y, 0, pc::kScreenHeight - 1));
      break;
    case StepKind::kDown:
      PressButtons(step);
      break;
    case StepKind::kUp:
      ReleaseButtons(step);
      break;
    case StepKind::kKey:
      PushScriptKey(step);
      break;
    case StepKind::kLine:
      TheRun().console_input.push_back(step.text);
      break;
    case StepKind::kShot:
    case StepKind::kDump: {
      const bool written =
          step.kind == StepKind::kShot ? WriteScreenPng(step.text) : WriteVideoMemory(step.text);
      if (!written) {
        throw ScriptFailed{"line " + std::to_string(step.line_number) + ": cannot write " +
                           step.text};
      }
      break;
    }
    case StepKind::kExpectPixel: {
      const int value = machine.video[pc::kScreenWidth * step.y + step.x];
      if (value != step.value) {
        throw ScriptFailed{"line " + std::to_string(step.line_number) + ": pixel (" +
                           std::to_string(step.x) + ", " + std::to_string(step.y) + ") is " +
                           std::to_string(value) + ", expected " + std::to_string(step.value)};
      }
      break;
    }
    case StepKind::kExpectTitle:
      if (TheRun().window_title != step.text) {
        throw ScriptFailed{"line " + std::to_string(step.line_number) + ": the window title is \"" +
                           TheRun().window_title + "\", expected \"" + step.text + "\""};
      }
      break;
    case StepKind::kSettle:
    case StepKind::kEnd:
      break;
  }
}

bool IsObserving(StepKind kind) {
  return kind == StepKind::kShot || kind == StepKind::kDump || kind == StepKind::kExpectPixel ||
         kind == StepKind::kExpectTitle;
}

void TakeScreen(Settling& settling) {
  settling.video = pc::TheMachine().video;
  settling.dac = pc::TheMachine().dac;
}

bool ScreenChanged(const Settling& settling) {
  const auto& machine = pc::TheMachine();
  return settling.video != machine.video || settling.dac.entries != machine.dac.entries ||
         settling.dac.pel_mask != machine.dac.pel_mask;
}

// The settle step at the front has ended: the steps after it move on by the
// time it took.
void EndSettling() {
  auto& run = TheRun();
  const Step step = std::move(run.steps.front());
  run.steps.pop_front();
  const std::uint64_t taken_ms = run.now_ms - step.time_ms;
  for (Step& later : run.steps) later.time_ms += taken_ms;
  run.settling.active = false;
  Trace(LineText(step.line_number) + "settled after " + std::to_string(taken_ms) + " ms");
}

// The settle step at the front, at a poll or a wait for input: true once it
// has ended.
bool Settle() {
  auto& run = TheRun();
  auto& settling = run.settling;
  const Step& step = run.steps.front();
  if (!settling.active) {
    settling = Settling{.active = true, .started_ms = run.now_ms, .still_since_ms = run.now_ms};
    TakeScreen(settling);
    Trace(LineText(step.line_number) + StepText(step));
  } else if (ScreenChanged(settling)) {
    TakeScreen(settling);
    settling.still_since_ms = run.now_ms;
  }
  if (run.now_ms - settling.still_since_ms >= kSettleQuietMs) {
    EndSettling();
    return true;
  }
  if (run.now_ms - settling.started_ms >= step.limit_ms) {
    throw ScriptFailed{LineText(step.line_number) + "the program did not settle within " +
                       std::to_string(step.limit_ms) + " ms"};
  }
  return false;
}

// Applies every step that is due at the present time, in order; a settle
// step holds back those after it until it ends.
void ApplyDue() {
  auto& run = TheRun();
  while (!run.steps.empty() && run.steps.front().time_ms <= run.now_ms) {
    if (run.steps.front().kind == StepKind::kSettle) {
      if (!Settle()) return;
      continue;
    }
    const Step step = std::move(run.steps.front());
    run.steps.pop_front();
    ApplyStep(step);
  }
}

// Inside a delay the program looks at no input, but what it shows can be
// seen: the observing steps due until `end_ms` are taken at their own time.
// The other steps wait for the next poll; times after a settle step are not
// known yet.
void ObserveUntil(std::uint64_t end_ms) {
  auto& run = TheRun();
  for (auto it = run.steps.begin(); it != run.steps.end() && it->time_ms <= end_ms;) {
    if (it->kind == StepKind::kSettle) break;
    if (!IsObserving(it->kind)) {
      ++it;
      continue;
    }
    const Step step = std::move(*it);
    it = run.steps.erase(it);
    AdvanceTo(step.time_ms);
    ApplyStep(step);
  }
}

// Between steps only the programs' polls move time on.
// A program that has done nothing but poll for kIdleQuietMs, with its screen
// and colours as they were, waits for input and would go on polling the same
// way until the next step; the clock then goes to that step at once, so a
// long wait costs no real time. A settle step counts its own quiet time.
constexpr std::uint64_t kIdleQuietMs = 50;

void JumpWhenIdle() {
  auto& run = TheRun();
  auto& idling = run.idling;
  if (run.now_ms - idling.since_ms < kIdleQuietMs) return;
  const auto& machine = pc::TheMachine();
  const bool still = !idling.busy && idling.video == machine.video &&
                     idling.dac.entries == machine.dac.entries &&
                     idling.dac.pel_mask == machine.dac.pel_mask;
  const Step& next = run.steps.front();
  if (still && next.kind != StepKind::kSettle && next.time_ms > run.now_ms) {
    AdvanceTo(next.time_ms);
    ++run.idle_jumps;
  }
  idling.since_ms = run.now_ms;
  idling.busy = false;
  idling.video = machine.video;
  idling.dac = machine.dac;
}

// One input poll: time moves on by a step; a poll after the last step ends
// the run.
void Poll() {
  auto& run = TheRun();
  if (run.steps.empty()) throw InputExhausted{};
  AdvanceTo(run.now_ms + kPollStepMs);
  JumpWhenIdle();
  ApplyDue();
}

// A wait for input that cannot come from a poll of its own: the clock jumps
// to the next step.
void WaitForNextStep() {
  auto& run = TheRun();
  if (run.steps.empty()) throw InputExhausted{};
  AdvanceTo(std::max(run.now_ms + kPollStepMs, run.steps.front().time_ms));
  ApplyDue();
}

}  // namespace

void Reset() {
  TheRun() = Run{};
  pc::ForgetLastResortSave();
  pc::TheMachine() = pc::Machine{};
}

void SetMaxVirtualMs(std::uint64_t limit_ms) {
  TheRun().max_ms = limit_ms;
}

std::uint64_t IdleJumps() {
  return TheRun().idle_jumps;
}

void Schedule(const std::vector<Step>& steps) {
  auto& run = TheRun();
  run.steps.insert(run.steps.end(), steps.begin(), steps.end());
}

void SetEcho(bool echo) {
  TheRun().echo = echo;
}
void SetTrace(bool trace) {
  TheRun().trace = trace;
}
const std::string& TraceLines() {
  return TheRun().trace_lines;
}
std::uint64_t NowMs() {
  return TheRun().now_ms;
}
const std::vector<PortWrite>& PortLog() {
  return TheRun().port_log;
}
void ClearPortLog() {
  TheRun().port_log.clear();
}
const std::vector<Tone>& Tones() {
  return TheRun().tones;
}
const std::string& ConsoleOutput() {
  return TheRun().console_output;
}
const std::string& ErrorReports() {
  return TheRun().error_reports;
}
const std::string& ErrorLines() {
  return TheRun().error_lines;
}
int CommandInterpreterRuns() {
  return TheRun().interpreter_runs;
}
const std::string& WindowTitle() {
  return TheRun().window_title;
}

std::vector<std::uint8_t> ScreenRgb() {
  const auto& machine = pc::TheMachine();
  std::vector<std::uint8_t> rgb;
  rgb.reserve(pc::kVideoBytes * 3);
  for (std::uint8_t pixel : machine.video) {
    const auto colour = pc::ShownColour(machine.dac, pixel);
    rgb.insert(rgb.end(), colour.begin(), colour.end());
  }
  return rgb;
}

}  // namespace headless

namespace pc {

using headless::TheRun;

std::span<std::uint8_t, kVideoBytes> VideoMemory() {
  return TheMachine().video;
}

void SetVideoMode(std::uint8_t mode) {
  headless::MarkBusy();
  SetMachineVideoMode(TheMachine(), mode);
}

void SetWindowTitle(std::string_view title) {
  headless::MarkBusy();
  TheRun().window_title = title;
}

void SetWindowOptions(const WindowOptions&) {}

bool KeptGuidesShown() {
  return false;
}
void KeepGuidesShown(bool) {}

void SetTitleFont(std::span<const std::uint8_t>) {}

void OutPort(std::uint16_t port, std::uint8_t value) {
  auto& run = TheRun();
  headless::MarkBusy();
  if (run.port_log.size() < headless::kPortLogLimit) run.port_log.push_back({port, value});
  WriteDacPort(TheMachine().dac, port, value);
}

std::uint8_t InPort(std::uint16_t port) {
  headless::Poll();
  if (port != kPortInputStatus) return 0xFF;
  // A 70 Hz frame of 14 ms whose last millisecond is the vertical retrace.
  return (TheRun().now_ms % 14 == 13) ? kStatusRetraceBit : 0;
}

MouseState MouseDriverState() {
  headless::Poll();
  const MouseState state = ReportMouse(TheMachine().mouse);
  TheRun().unsampled_buttons &= static_cast<std::uint16_t>(~state.buttons);
  return state;
}

MousePressState MouseDriverPressState(std::uint16_t button) {
  headless::Poll();
  const MousePressState state = TakeButtonPresses(TheMachine().mouse, button);
  TheRun().unsampled_buttons &= static_cast<std::uint16_t>(~state.buttons);
  return state;
}

bool BiosKeyWaiting() {
  headless::Poll();
  return TheMachine().keys.count > 0;
}

std::uint16_t BiosTakeKey() {
  headless::ApplyDue();
  std::uint16_t key = 0;
  while (!headless::TakeKey(key)) headless::WaitForNextStep();
  return key;
}

std::uint8_t DosFlushAndReadKey() {
  headless::ApplyDue();
  headless::TraceFlushedKeys("the program empties the type-ahead buffer before it reads a key");
  FlushKeys(TheMachine().keys);
  std::uint16_t key = 0;
  while (!headless::TakeKey(key)) headless::WaitForNextStep();
  return static_cast<std::uint8_t>(key & 0xFF);
}

void ConsoleClear() {}

void ConsoleWriteLine(std::string_view line) {
  auto& run = TheRun();
  headless::MarkBusy();
  run.console_output.append(line);
  run.console_output += '\n';
  if (run.echo) std::cout << line << '\n' << std::flush;
}

void ConsoleWriteError(std::string_view line) {
  auto& run = TheRun();
  headless::MarkBusy();
  run.error_lines.append(line);
  run.error_lines += '\n';
  if (run.echo) std::cerr << line << '\n' << std::flush;
}

std::optional<std::string> ConsoleReadLine() {
  auto& run = TheRun();
  headless::ApplyDue();
  while (run.console_input.empty()) headless::WaitForNextStep();
  std::string line = std::move(run.console_input.front());
  run.console_input.pop_front();
  return line;
}

void SpeakerOn(std::uint32_t frequency_hz) {
  auto& run = TheRun();
  headless::MarkBusy();
  SpeakerOff();
  run.tones.push_back({frequency_hz, run.now_ms, 0});
  run.tone_sounding = true;
}

void SpeakerOff() {
  auto& run = TheRun();
  if (!run.tone_sounding) return;
  run.tones.back().length_ms = run.now_ms - run.tones.back().start_ms;
  run.tone_sounding = false;
}

void Delay(std::uint32_t delay_ms) {
  auto& run = TheRun();
  if (run.steps.empty()) throw headless::InputExhausted{};
  const std::uint64_t end_ms = run.now_ms + delay_ms;
  headless::MarkBusy();
  headless::ObserveUntil(std::min(end_ms, run.max_ms));
  headless::AdvanceTo(end_ms);
  // A delay is no wait for input: the screen must stay still after it.
  if (run.settling.active) run.settling.still_since_ms = end_ms;
}

// A program that reads the clock waits for a time, not only for input: the
// clock must not jump past it.
std::uint64_t ClockMs() {
  headless::MarkBusy();
  return TheRun().now_ms;
}

void ExitProgram(int code) {
  throw headless::ProgramEnded{code};
}

void RunTimeError(int code, std::string_view operation, std::string_view file) {
  auto& run = TheRun();
  const std::string report = "Runtime error " + std::to_string(code) + " at " +
                             std::string(operation) + ": " + std::string(file) + "\n";
  run.error_reports += report;
  if (run.echo) std::cerr << report << std::flush;
  throw headless::ProgramEnded{code};
}

// The interpreter has the keyboard and the mouse while it runs: the program
// comes back with the buttons up and nothing typed, as on the window PC.
bool RunCommandInterpreter() {
  headless::MarkBusy();
  ++TheRun().interpreter_runs;
  TheMachine().mouse.buttons = 0;
  headless::TraceFlushedKeys("the command interpreter took the keyboard");
  FlushKeys(TheMachine().keys);
  return true;
}

// Nothing ends a headless run from outside; the save serves a heap that runs
// out.
void SetLastResortSave(LastResortSave save) {
  KeepLastResortSave(save);
}

bool TakeCloseRequest() {
  return false;
}
void SetCloseEndsProgram(bool) {}

// No page around this PC reads the document or asks to open a file.
void SetDocumentSource(DocumentSource) {}
std::string TakeOpenRequest() {
  return {};
}

}  // namespace pc
