// glyphplay's script parser on any text: it never crashes; a parsed script's
// steps are in time order, name lines of the script and end with the end
// step; a refused script names a line of the script and gives no steps.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "tools/script.h"

namespace {

using headless::StepKind;

int LineCount(std::string_view script) {
  return static_cast<int>(std::ranges::count(script, '\n')) + 1;
}

bool OnScreen(const headless::Step& step) {
  return step.x >= 0 && step.x <= 319 && step.y >= 0 && step.y <= 199;
}

void CheckParsed(const glyphplay::ParsedScript& parsed, int lines) {
  fuzz::Check(!parsed.steps.empty() && parsed.steps.back().kind == StepKind::kEnd,
              "a parsed script ends with the end step");
  fuzz::Check(std::ranges::is_sorted(parsed.steps, {}, &headless::Step::time_ms),
              "the steps are in time order");
  for (const auto& step : parsed.steps) {
    fuzz::Check(step.line_number >= 1 && step.line_number <= lines, "a step names a script line");
    if (step.kind == StepKind::kMove || step.kind == StepKind::kExpectPixel) {
      fuzz::Check(OnScreen(step), "a pointer or pixel step lies on the screen");
    }
    if (step.kind == StepKind::kShot || step.kind == StepKind::kDump) {
      fuzz::Check(!step.text.empty(), "a shot or dump names a file");
    }
    fuzz::Check(step.text.find('\n') == std::string::npos, "a step's text lies on its line");
  }
}

void CheckRefused(const glyphplay::ParsedScript& parsed, int lines) {
  fuzz::Check(parsed.steps.empty(), "a refused script gives no steps");
  fuzz::Check(parsed.error_line >= 1 && parsed.error_line <= lines,
              "a refused script names one of its lines");
  fuzz::Check(!parsed.error.empty(), "a refused script says why");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  const glyphplay::ParsedScript parsed = glyphplay::ParseScript(script);
  const int lines = LineCount(script);
  if (parsed.ok) {
    CheckParsed(parsed, lines);
  } else {
    CheckRefused(parsed, lines);
  }
  return 0;
}
