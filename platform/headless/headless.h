// The headless PC: what tests and glyphplay use to drive a program and to see
// what it did. Time is virtual: every input poll advances the clock by
// kPollStepMs, every delay by its whole length, and a program that waits for
// a key or a console line with nothing due jumps the clock to the next step.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/devices.h"

namespace headless {

inline constexpr std::uint64_t kPollStepMs = 1;

enum class StepKind {
  kMove,         // pointer to (x, y)
  kDown,         // buttons |= buttons
  kUp,           // buttons &= ~buttons
  kKey,          // one keystroke `key`
  kLine,         // one console line `text`
  kShot,         // PNG of the screen to file `text`
  kDump,         // the 64,000 framebuffer bytes to file `text`
  kExpectPixel,  // fail unless the byte at (x, y) is `value`
  kExpectTitle,  // fail unless the window title is `text`
  kEnd,          // the end of the script: nothing happens
};

struct Step {
  StepKind kind = StepKind::kEnd;
  std::uint64_t time_ms = 0;
  int x = 0, y = 0;
  std::uint16_t buttons = 0;
  std::uint16_t key = 0;
  std::uint8_t value = 0;
  std::string text;
  int line_number = 0;  // the script line, for messages
};

// A run ends with one of these, thrown out of the program's code.
struct ProgramEnded {
  int code;
};
// The steps are used up and the program polled or waited again.
struct InputExhausted {};
// An expect-pixel or expect-title step did not hold, or a shot or dump could not be written.
struct ScriptFailed {
  std::string message;
};

struct PortWrite {
  std::uint16_t port;
  std::uint8_t value;
};

struct Tone {
  std::uint32_t frequency_hz;
  std::uint64_t start_ms;
  std::uint64_t length_ms;  // 0 while the tone still sounds
};

// A fresh machine: text mode, clock 0, no steps, empty logs.
void Reset();
// Appends steps; their times must not go back.
void Schedule(const std::vector<Step>& steps);
// Whether console output and error reports are also written to standard
// output and standard error (glyphplay sets this; tests keep them quiet).
void SetEcho(bool echo);

std::uint64_t NowMs();
const std::vector<PortWrite>& PortLog();
void ClearPortLog();
const std::vector<Tone>& Tones();
const std::string& ConsoleOutput();
const std::string& ErrorReports();
// The lines written to standard error that are not run-time error reports.
const std::string& ErrorLines();
int CommandInterpreterRuns();
// The window title the program set last (empty until it sets one).
const std::string& WindowTitle();
// The screen through the DAC, as 320 x 200 RGB triples.
std::vector<std::uint8_t> ScreenRgb();
// Writes the screen as a PNG file; false on failure.
bool WriteScreenPng(const std::string& path);

}  // namespace headless
