// Code run on the headless PC under a glyphplay script: the script parsed and
// scheduled, then the code run until it returns, ends the program, or polls
// once the steps are used up.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/pc.h"
#include "tools/script.h"

namespace scripted_run {

// Schedules the steps of a script start_ms later than the script times them
// (no earlier than the steps already waiting), and returns the time the last
// one is due. A script the parser refuses fails the test and schedules nothing.
inline std::uint64_t Schedule(std::string_view script, std::uint64_t start_ms = 0) {
  const glyphplay::ParsedScript parsed = glyphplay::ParseScript(script);
  if (!parsed.ok) {
    ADD_FAILURE() << "script line " << parsed.error_line << ": " << parsed.error;
    return start_ms;
  }
  std::vector<headless::Step> steps = parsed.steps;
  for (auto& step : steps) step.time_ms += start_ms;
  headless::Schedule(steps);
  return steps.empty() ? start_ms : steps.back().time_ms;
}

// A fresh machine (text mode, clock 0) with the script scheduled on it.
inline void Start(std::string_view script) {
  headless::Reset();
  Schedule(script);
}

enum class Ending { kReturned, kInputExhausted, kProgramEnded };

struct RunEnd {
  Ending ending = Ending::kReturned;
  int exit_code = 0;  // the program's, with kProgramEnded
};

// Runs code on the machine as it stands until it returns, ends the program
// or polls with no step left.
template <typename Code>
RunEnd Run(Code code) {
  try {
    code();
    return {};
  } catch (const headless::InputExhausted&) {
    return {Ending::kInputExhausted};
  } catch (const headless::ProgramEnded& ended) {
    return {Ending::kProgramEnded, ended.code};
  }
}

// Runs a whole program on a fresh machine driven by the script: its exit
// code, or none when the script was used up first. A program ends the run
// itself; one that returns fails the test.
template <typename Program>
std::optional<int> RunProgram(std::string_view script, Program program) {
  Start(script);
  const RunEnd end = Run(program);
  if (end.ending == Ending::kReturned) ADD_FAILURE() << "the program returned";
  if (end.ending == Ending::kProgramEnded) return end.exit_code;
  return std::nullopt;
}

// Polls until the scheduled steps are used up, so that none is left waiting.
inline void Drain() {
  Run([] {
    for (;;) pc::InPort(pc::kPortInputStatus);
  });
}

}  // namespace scripted_run
