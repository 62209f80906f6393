// Whole glyphora sessions: any input becomes at most 200 presses, drags and
// keystrokes, aimed at the panels, the menu bar and the places where the
// dialogs open, played against the editor on the headless PC in a working
// directory that holds fonts and palettes for LOAD to find.
//
// Wherever a session stops, the edited font and the undo copy are each a
// font of 140 + 138 * W * H bytes of their own W 1..14 and H 1..17, of the
// same size; the current font's size is its own; and the program has ended
// only through QUIT. A second run stops after the first k steps (k chosen by
// the input), so that the fuzzer checks the state in the middle of sessions
// too. Typed names are made of letters, digits and dots only, so no file is
// ever named outside the working directory. The input's layout is in
// session_encoding.h.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "byte_stream.h"
#include "editor/glyphora.h"
#include "editor/state.h"
#include "fonts/font.h"
#include "fuzz_support.h"
#include "platform/devices.h"
#include "session_encoding.h"

namespace {

using fuzz::ByteStream;
using headless::Step;
using headless::StepKind;

// A font of the given size whose pixels and advance widths vary.
std::vector<std::uint8_t> PatternFont(int width, int height) {
  fonts::Font font = fonts::MakeFont(width, height);
  for (std::size_t i = 2; i < font.bytes.size(); ++i) {
    font.bytes[i] = static_cast<std::uint8_t>(i < fonts::kGlyphsOffset ? 1 + i % 15 : i * 13 % 251);
  }
  return font.bytes;
}

// a.fon of the input's size, b.fon of the largest size, c.fon that is no
// font, p.pal a palette and q.pal too short for one.
void PrepareFiles(int width, int height) {
  fuzz::ClearWorkingDirectory();
  fuzz::WriteFile("a.fon", PatternFont(width, height));
  fuzz::WriteFile("b.fon", PatternFont(fonts::kMaxWidth, fonts::kMaxHeight));
  const std::vector<std::uint8_t> not_a_font = {0, 5, 1, 2, 3};
  fuzz::WriteFile("c.fon", not_a_font);
  std::vector<std::uint8_t> palette(768);
  for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<std::uint8_t>(i * 3);
  fuzz::WriteFile("p.pal", palette);
  fuzz::WriteFile("q.pal", std::vector<std::uint8_t>(100, 7));
}

struct Script {
  std::vector<Step> steps;
  std::uint64_t now_ms = 0;
};

void Add(Script& script, StepKind kind, int x = 0, int y = 0, std::uint16_t buttons = 0,
         std::uint16_t key = 0) {
  Step step;
  step.kind = kind;
  step.time_ms = script.now_ms;
  step.x = x;
  step.y = y;
  step.buttons = buttons;
  step.key = key;
  script.steps.push_back(step);
}

void Press(Script& script, int x, int y, std::uint16_t buttons, int hold_ms) {
  Add(script, StepKind::kMove, x, y);
  script.now_ms += 5;
  Add(script, StepKind::kDown, 0, 0, buttons);
  script.now_ms += static_cast<std::uint64_t>(hold_ms);
  Add(script, StepKind::kUp, 0, 0, 7);
  script.now_ms += 20;
}

void AppendStep(Script& script, std::uint8_t operation, std::uint8_t a, std::uint8_t b) {
  const fuzz::Area& area = fuzz::kSessionAreas[(operation >> 3) % fuzz::kSessionAreas.size()];
  const int x = area.x + a % area.width, y = area.y + b % area.height;
  switch (static_cast<fuzz::SessionStepKind>(operation & 7)) {
    case fuzz::kClick:
      Press(script, x, y, pc::kButtonLeft, 30);
      break;
    case fuzz::kClickAndWait:
      Press(script, x, y, pc::kButtonLeft, 30);
      script.now_ms += 200;
      break;
    case fuzz::kLongClick:
      Press(script, x, y, pc::kButtonLeft, 150);
      break;
    case fuzz::kRightClick:
      Press(script, x, y, pc::kButtonRight, 30);
      break;
    case fuzz::kPressDown:
      Add(script, StepKind::kMove, x, y);
      script.now_ms += 5;
      Add(script, StepKind::kDown, 0, 0, pc::kButtonLeft);
      script.now_ms += 10;
      break;
    case fuzz::kMoveTo:
      Add(script, StepKind::kMove, x, y);
      script.now_ms += 10;
      break;
    case fuzz::kRelease:
      Add(script, StepKind::kUp, 0, 0, 7);
      script.now_ms += 1 + a % 200;
      break;
    case fuzz::kKey:
      script.now_ms += 1 + b % 100;
      Add(script, StepKind::kKey, 0, 0, 0, fuzz::kSessionKeys[a % fuzz::kSessionKeys.size()]);
      script.now_ms += 1;
      break;
  }
}

// The banner closed by a click between the panels, then the steps.
Script SessionScript(std::span<const std::uint8_t> step_bytes, int step_count) {
  Script script;
  script.now_ms = 100;
  Press(script, 230, 62, pc::kButtonLeft, 30);
  script.now_ms += 30;
  for (int i = 0; i < step_count; ++i) {
    const auto step = step_bytes.subspan(static_cast<std::size_t>(fuzz::kSessionStepBytes * i));
    AppendStep(script, step[0], step[1], step[2]);
  }
  Add(script, StepKind::kEnd);
  return script;
}

bool IsWholeFont(const fonts::Font& font) {
  const int width = fonts::FontWidth(font), height = fonts::FontHeight(font);
  return fonts::IsFontSize(width, height) && font.bytes.size() == fonts::FontBytes(width, height);
}

void CheckState(const fuzz::RunResult& run) {
  fuzz::Check(run.ending != fuzz::Ending::kReturned, "glyphora never returns");
  fuzz::Check(run.ending != fuzz::Ending::kProgramEnded || run.exit_code == 0,
              "glyphora ends only through QUIT, with exit code 0");
  const auto& editor = editor::Editor();
  fuzz::Check(IsWholeFont(editor.edited_font), "the edited font has the size of its W and H");
  fuzz::Check(IsWholeFont(editor.undo_copy), "the undo copy has the size of its W and H");
  fuzz::Check(editor.undo_copy.bytes.size() == editor.edited_font.bytes.size(),
              "the undo copy has the edited font's size");
  const fonts::Font& current = fonts::CurrentFont();
  fuzz::Check(fonts::CurrentWidth() == fonts::FontWidth(current) &&
                  fonts::CurrentHeight() == fonts::FontHeight(current),
              "the current size is the current font's");
  fuzz::Check(&current == &editor.edited_font || &current == &editor.interface_font,
              "the current font is the edited or the interface font");
}

void RunSession(int width, int height, std::span<const std::uint8_t> step_bytes, int step_count) {
  PrepareFiles(width, height);
  headless::Reset();
  headless::Schedule(SessionScript(step_bytes, step_count).steps);
  CheckState(fuzz::Run([] { glyphora::RunProgram(); }));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ByteStream in{{data, size}};
  const int width = 1 + Take8(in) % fonts::kMaxWidth;
  const int height = 1 + Take8(in) % fonts::kMaxHeight;
  const std::uint8_t prefix_choice = Take8(in);
  const auto step_bytes = TakeBytes(in, fuzz::kSessionStepBytes * fuzz::kMaxSessionSteps);
  const int step_count = static_cast<int>(step_bytes.size() / fuzz::kSessionStepBytes);
  RunSession(width, height, step_bytes, step_count);
  const int prefix = prefix_choice % (step_count + 1);
  if (prefix < step_count) RunSession(width, height, step_bytes, prefix);
  return 0;
}
