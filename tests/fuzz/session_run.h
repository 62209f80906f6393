// Whole editor sessions, for glyphora and glyphora09 alike: any input becomes
// at most 200 presses, drags and keystrokes, aimed at the panels, the menu
// bar and the places where the dialogs and fixed boxes open, played against
// the editor on the headless PC in a working directory that holds the data
// files, fonts and palettes for the start-up and LOAD to find.
//
// Wherever a session stops, the edited font and the undo copy are each a
// font of 140 + 138 * W * H bytes of their own W 1..14 and H 1..17, of the
// same size; the current font's size is its own; and the program has ended
// only through QUIT. A second run stops after the first k steps (k chosen by
// the input), so that the fuzzer checks the state in the middle of sessions
// too. Typed names are made of letters, digits and dots only, so no file is
// ever named outside the working directory. The input's layout is in
// session_encoding.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "byte_stream.h"
#include "editor/glyphora.h"
#include "editor/state.h"
#include "editor09/data_files.h"
#include "editor09/glyphora09.h"
#include "fonts/font.h"
#include "fuzz_support.h"
#include "platform/devices.h"
#include "session_encoding.h"

namespace fuzz {

using headless::Step;
using headless::StepKind;

// A font of the given size whose pixels and advance widths vary.
inline std::vector<std::uint8_t> PatternFont(int width, int height) {
  fonts::Font font = fonts::MakeFont(width, height);
  for (std::size_t i = 2; i < font.bytes.size(); ++i) {
    font.bytes[i] = static_cast<std::uint8_t>(i < fonts::kGlyphsOffset ? 1 + i % 15 : i * 13 % 251);
  }
  return font.bytes;
}

// glyphora09's data files as the build writes them; a.fon of the input's
// size, b.fon of the largest size, c.fon that is no font, p.pal a palette and
// q.pal too short for one.
inline void PrepareFiles(int width, int height) {
  ClearWorkingDirectory();
  WriteFile(glyphora09::kPaletteFileName, glyphora09::BuiltPaletteFile());
  WriteFile(glyphora09::kDataFileName, glyphora09::BuiltDataFile());
  WriteFile("a.fon", PatternFont(width, height));
  WriteFile("b.fon", PatternFont(fonts::kMaxWidth, fonts::kMaxHeight));
  const std::vector<std::uint8_t> not_a_font = {0, 5, 1, 2, 3};
  WriteFile("c.fon", not_a_font);
  std::vector<std::uint8_t> palette(768);
  for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<std::uint8_t>(i * 3);
  WriteFile("p.pal", palette);
  WriteFile("q.pal", std::vector<std::uint8_t>(100, 7));
}

struct Script {
  std::vector<Step> steps;
  std::uint64_t now_ms = 0;
};

inline void Add(Script& script, StepKind kind, int x = 0, int y = 0, std::uint16_t buttons = 0,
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

inline void Press(Script& script, int x, int y, std::uint16_t buttons, int hold_ms) {
  Add(script, StepKind::kMove, x, y);
  script.now_ms += 5;
  Add(script, StepKind::kDown, 0, 0, buttons);
  script.now_ms += static_cast<std::uint64_t>(hold_ms);
  Add(script, StepKind::kUp, 0, 0, 7);
  script.now_ms += 20;
}

inline void AppendStep(Script& script, std::uint8_t operation, std::uint8_t a, std::uint8_t b) {
  const Area& area = kSessionAreas[(operation >> 3) % kSessionAreas.size()];
  const int x = area.x + a % area.width, y = area.y + b % area.height;
  switch (static_cast<SessionStepKind>(operation & 7)) {
    case kClick:
      Press(script, x, y, pc::kButtonLeft, 30);
      break;
    case kClickAndWait:
      Press(script, x, y, pc::kButtonLeft, 30);
      script.now_ms += 200;
      break;
    case kLongClick:
      Press(script, x, y, pc::kButtonLeft, 150);
      break;
    case kRightClick:
      Press(script, x, y, pc::kButtonRight, 30);
      break;
    case kPressDown:
      Add(script, StepKind::kMove, x, y);
      script.now_ms += 5;
      Add(script, StepKind::kDown, 0, 0, pc::kButtonLeft);
      script.now_ms += 10;
      break;
    case kMoveTo:
      Add(script, StepKind::kMove, x, y);
      script.now_ms += 10;
      break;
    case kRelease:
      Add(script, StepKind::kUp, 0, 0, 7);
      script.now_ms += 1 + a % 200;
      break;
    case kKey:
      script.now_ms += 1 + b % 100;
      Add(script, StepKind::kKey, 0, 0, 0, kSessionKeys[a % kSessionKeys.size()]);
      script.now_ms += 1;
      break;
  }
}

// The banner closed by a click between the panels, then the steps.
inline Script SessionScript(std::span<const std::uint8_t> step_bytes, int step_count) {
  Script script;
  script.now_ms = 100;
  Press(script, 230, 62, pc::kButtonLeft, 30);
  script.now_ms += 30;
  for (int i = 0; i < step_count; ++i) {
    const auto step = step_bytes.subspan(static_cast<std::size_t>(kSessionStepBytes * i));
    AppendStep(script, step[0], step[1], step[2]);
  }
  Add(script, StepKind::kEnd);
  return script;
}

inline bool IsWholeFont(const fonts::Font& font) {
  const int width = fonts::FontWidth(font), height = fonts::FontHeight(font);
  return fonts::IsFontSize(width, height) && font.bytes.size() == fonts::FontBytes(width, height);
}

inline void CheckState(const RunResult& run) {
  Check(run.ending != Ending::kReturned, "the editor never returns");
  Check(run.ending != Ending::kProgramEnded || run.exit_code == 0,
        "the editor ends only through QUIT, with exit code 0");
  const auto& editor = editor::Editor();
  Check(IsWholeFont(editor.edited_font), "the edited font has the size of its W and H");
  Check(IsWholeFont(editor.undo_copy), "the undo copy has the size of its W and H");
  Check(editor.undo_copy.bytes.size() == editor.edited_font.bytes.size(),
        "the undo copy has the edited font's size");
  const fonts::Font& current = fonts::CurrentFont();
  Check(fonts::CurrentWidth() == fonts::FontWidth(current) &&
            fonts::CurrentHeight() == fonts::FontHeight(current),
        "the current size is the current font's");
  Check(&current == &editor.edited_font || &current == &editor.interface_font,
        "the current font is the edited or the interface font");
}

enum class Program { kGlyphora, kGlyphora09 };

inline void RunProgram(Program program) {
  switch (program) {
    case Program::kGlyphora:
      glyphora::RunProgram();
    case Program::kGlyphora09:
      glyphora09::RunProgram();
  }
}

inline void RunSession(Program program, int width, int height,
                       std::span<const std::uint8_t> step_bytes, int step_count) {
  PrepareFiles(width, height);
  headless::Reset();
  headless::Schedule(SessionScript(step_bytes, step_count).steps);
  CheckState(Run([program] { RunProgram(program); }));
}

// The whole session, then its first k steps.
inline void PlaySessions(Program program, std::span<const std::uint8_t> input) {
  ByteStream in{input};
  const int width = 1 + Take8(in) % fonts::kMaxWidth;
  const int height = 1 + Take8(in) % fonts::kMaxHeight;
  const std::uint8_t prefix_choice = Take8(in);
  const auto step_bytes = TakeBytes(in, kSessionStepBytes * kMaxSessionSteps);
  const int step_count = static_cast<int>(step_bytes.size() / kSessionStepBytes);
  RunSession(program, width, height, step_bytes, step_count);
  const int prefix = prefix_choice % (step_count + 1);
  if (prefix < step_count) RunSession(program, width, height, step_bytes, prefix);
}

}  // namespace fuzz
