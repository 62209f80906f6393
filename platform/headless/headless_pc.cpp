// The headless PC's side of pc.h: input from scheduled steps, a virtual clock,
// and a record of everything the program did.
#include <algorithm>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iostream>

#include "platform/devices.h"
#include "platform/headless/headless.h"
#include "platform/pc.h"

namespace headless {

namespace {

struct Run {
  std::uint64_t now_ms = 0;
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
};

Run& TheRun() {
  static Run run;
  return run;
}

// The port log keeps the first writes of a run; a long session cannot grow it
// without bound.
constexpr std::size_t kPortLogLimit = 4'000'000;

void ApplyStep(const Step& step) {
  auto& machine = pc::TheMachine();
  switch (step.kind) {
    case StepKind::kMove:
      machine.mouse.pixel_x = static_cast<std::uint16_t>(std::clamp(step.x, 0, 319));
      machine.mouse.pixel_y = static_cast<std::uint16_t>(std::clamp(step.y, 0, 199));
      break;
    case StepKind::kDown:
      machine.mouse.buttons |= step.buttons;
      break;
    case StepKind::kUp:
      machine.mouse.buttons &= static_cast<std::uint16_t>(~step.buttons);
      break;
    case StepKind::kKey:
      pc::PushKey(machine.keys, step.key);
      break;
    case StepKind::kLine:
      TheRun().console_input.push_back(step.text);
      break;
    case StepKind::kShot:
      if (!WriteScreenPng(step.text)) {
        throw ScriptFailed{"line " + std::to_string(step.line_number) + ": cannot write " +
                           step.text};
      }
      break;
    case StepKind::kDump: {
      std::ofstream out(step.text, std::ios::binary);
      out.write(reinterpret_cast<const char*>(machine.video.data()), pc::kVideoBytes);
      if (!out.flush()) {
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
                           std::to_string(value) + ", expected " +
                           std::to_string(step.value)};
      }
      break;
    }
    case StepKind::kExpectTitle:
      if (TheRun().window_title != step.text) {
        throw ScriptFailed{"line " + std::to_string(step.line_number) + ": the window title is \"" +
                           TheRun().window_title + "\", expected \"" + step.text + "\""};
      }
      break;
    case StepKind::kEnd:
      break;
  }
}

// Applies every step that is due at the present time, in order.
void ApplyDue() {
  auto& run = TheRun();
  while (!run.steps.empty() && run.steps.front().time_ms <= run.now_ms) {
    const Step step = std::move(run.steps.front());
    run.steps.pop_front();
    ApplyStep(step);
  }
}

// One input poll: time moves on by a step; a poll after the last step ends
// the run.
void Poll() {
  auto& run = TheRun();
  if (run.steps.empty()) throw InputExhausted{};
  run.now_ms += kPollStepMs;
  ApplyDue();
}

// A wait for input that cannot come from a poll of its own: the clock jumps
// to the next step.
void WaitForNextStep() {
  auto& run = TheRun();
  if (run.steps.empty()) throw InputExhausted{};
  run.now_ms = std::max(run.now_ms + kPollStepMs, run.steps.front().time_ms);
  ApplyDue();
}

}  // namespace

void Reset() {
  TheRun() = Run{};
  pc::TheMachine() = pc::Machine{};
}

void Schedule(const std::vector<Step>& steps) {
  auto& run = TheRun();
  run.steps.insert(run.steps.end(), steps.begin(), steps.end());
}

void SetEcho(bool echo) { TheRun().echo = echo; }
std::uint64_t NowMs() { return TheRun().now_ms; }
const std::vector<PortWrite>& PortLog() { return TheRun().port_log; }
void ClearPortLog() { TheRun().port_log.clear(); }
const std::vector<Tone>& Tones() { return TheRun().tones; }
const std::string& ConsoleOutput() { return TheRun().console_output; }
const std::string& ErrorReports() { return TheRun().error_reports; }
const std::string& ErrorLines() { return TheRun().error_lines; }
int CommandInterpreterRuns() { return TheRun().interpreter_runs; }
const std::string& WindowTitle() { return TheRun().window_title; }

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

std::span<std::uint8_t, kVideoBytes> VideoMemory() { return TheMachine().video; }

void SetVideoMode(std::uint8_t mode) { SetMachineVideoMode(TheMachine(), mode); }

void SetWindowTitle(std::string_view title) { TheRun().window_title = title; }

void SetWindowOptions(const WindowOptions&) {}

void OutPort(std::uint16_t port, std::uint8_t value) {
  auto& run = TheRun();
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
  return ReportMouse(TheMachine().mouse);
}

bool BiosKeyWaiting() {
  headless::Poll();
  return TheMachine().keys.count > 0;
}

std::uint16_t BiosTakeKey() {
  headless::ApplyDue();
  std::uint16_t key = 0;
  while (!PopKey(TheMachine().keys, key)) headless::WaitForNextStep();
  return key;
}

std::uint8_t DosFlushAndReadKey() {
  headless::ApplyDue();
  FlushKeys(TheMachine().keys);
  std::uint16_t key = 0;
  while (!PopKey(TheMachine().keys, key)) headless::WaitForNextStep();
  return static_cast<std::uint8_t>(key & 0xFF);
}

void ConsoleClear() {}

void ConsoleWriteLine(std::string_view line) {
  auto& run = TheRun();
  run.console_output.append(line);
  run.console_output += '\n';
  if (run.echo) std::cout << line << '\n' << std::flush;
}

void ConsoleWriteError(std::string_view line) {
  auto& run = TheRun();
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
  run.now_ms += delay_ms;
}

void ExitProgram(int code) { throw headless::ProgramEnded{code}; }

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
  ++TheRun().interpreter_runs;
  TheMachine().mouse.buttons = 0;
  FlushKeys(TheMachine().keys);
  return true;
}

bool TakeCloseRequest() { return false; }
void SetCloseEndsProgram(bool) {}

}  // namespace pc
