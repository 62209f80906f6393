// The headless PC: what tests and the script runner use to drive a program and to see
// what it did. Time is virtual: every input poll advances the clock by
// kPollStepMs, every delay by its whole length, and a program that waits for
// a key or a console line with nothing due jumps the clock to the next step.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/files.h"
#include "platform/devices.h"

namespace headless {

inline constexpr std::uint64_t kPollStepMs = 1;
// How long the screen must stay as it is, with the program polling or waiting
// for input, for a settle step to end.
inline constexpr std::uint64_t kSettleQuietMs = 50;

// A step is observing when it only looks at the machine (shot, dump, the
// expectations). Observing steps that fall due while the program is inside a
// delay (or a tone, which a delay times) are taken at their own time.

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
  kSettle,       // time passes until the program waits for input with the screen still for
                 // kSettleQuietMs; fails after `limit_ms`. Later steps move by the time taken
  kEnd,          // the end of the script: nothing happens
};

struct Step {
  StepKind kind = StepKind::kEnd;
  std::uint64_t time_ms = 0;
  int x = 0, y = 0;
  std::uint16_t buttons = 0;
  std::uint16_t key = 0;
  std::uint8_t value = 0;
  std::uint64_t limit_ms = 0;  // kSettle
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
// Virtual time would pass the run's bound (SetMaxVirtualMs).
struct VirtualTimeOut {
  std::uint64_t limit_ms;
};

// A run's virtual time is bounded: a day unless SetMaxVirtualMs says otherwise.
inline constexpr std::uint64_t kDefaultMaxVirtualMs = 86'400'000;

struct PortWrite {
  std::uint16_t port;
  std::uint8_t value;
};

struct Tone {
  std::uint32_t frequency_hz;
  std::uint64_t start_ms;
  std::uint64_t length_ms;  // 0 while the tone still sounds
};

// A fresh machine: text mode, clock 0, no steps, empty logs, the default
// bound of virtual time.
void Reset();
// The most virtual time the run may take: a poll, a delay or a wait that
// would go past it throws VirtualTimeOut (after the observing steps due
// before it are taken).
void SetMaxVirtualMs(std::uint64_t limit_ms);
// How many times the clock jumped over a wait in which the program only
// polled with nothing changing (see Poll in headless_pc.cpp).
std::uint64_t IdleJumps();
// Appends steps; their times must not go back.
void Schedule(const std::vector<Step>& steps);
// Whether console output and error reports are also written to standard
// output and standard error (the script runner sets this; tests keep them quiet).
void SetEcho(bool echo);
// Whether the run also writes a trace to standard error, one line each: every
// step as it is applied, with the virtual time; every keystroke the program
// flushed unread, or that found the type-ahead buffer full; every press
// released before the program sampled the buttons. Kept in TraceLines too.
void SetTrace(bool trace);
const std::string& TraceLines();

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
// Writes the screen as a PNG to path: a file whole or not at all, a pipe or
// /dev/stdout as a stream (files::WriteFileOrStream); false on failure.
bool WriteScreenPng(const std::string& path);
// Writes the 64,000 bytes of video memory to path as WriteScreenPng writes
// its PNG; false on failure.
bool WriteVideoMemory(const std::string& path);

}  // namespace headless
