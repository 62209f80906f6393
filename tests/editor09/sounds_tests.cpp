// Which sounds glyphora09 makes, in which order and when: the click sound
// (200 Hz, 100 ms) and the colour pick's tone (400 Hz, 50 ms, then 250 ms of
// silence). A press on the menu bar makes no sound of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glyphora09_run.h"

namespace glyphora09_tests {
namespace {

using Sounds = Glyphora09Test;

constexpr std::uint32_t kClick = 200;
constexpr std::uint32_t kPick = 400;

// A tone that starts offset_min..offset_max ms after the button of the
// script's press number `press` (0 for the first) went down.
struct ExpectedTone {
  std::uint32_t frequency_hz;
  int press;
  int offset_min = 0;
  int offset_max = 5;
};

std::vector<std::uint64_t> DownTimes(const std::string& script) {
  std::vector<std::uint64_t> times;
  for (const auto& step : glyphplay::ParseScript(script).steps) {
    if (step.kind == headless::StepKind::kDown) times.push_back(step.time_ms);
  }
  return times;
}

const std::string kGridPick = Wait(400) + Press(213, 121);  // cell (2, 2)
const std::string kTablePick = Wait(150) + Press(125, 40);  // B

TEST_F(Sounds, EachCommandSoundsAtItsOwnMoments) {
  struct Case {
    const char* what;
    std::string script;
    std::vector<ExpectedTone> tones;
  };
  const Case cases[] = {
      {"UNDO", kUndoCell, {}},
      {"SAVE", kSaveCell + TypeLine("s"), {}},
      {"DOS..", Press(300, 53, 3), {}},
      {"LOAD, no", kLoadCell + kNnno, {{kClick, 0}, {kClick, 1}}},
      {"QUIT, no", kQuitCell + kNnno, {{kClick, 0}, {kClick, 1}}},
      {"FONT, title", kFontCell + BoxPress(220, 5), {{kClick, 0}, {kClick, 1}}},
      {"FONT, outside", kFontCell + BoxPress(100, 190), {{kClick, 0}, {kClick, 1}}},
      {"FONT > CLEAR", kFontCell + BoxPress(220, 30), {{kClick, 0}, {kClick, 1}}},
      {"FONT > CZECH", kFontCell + BoxPress(220, 50), {{kClick, 0}, {kClick, 1}}},
      {"FONT > SHIFT",
       kFontCell + BoxPress(220, 17) + Wait(200) + Press(205, 79) + Wait(100) + Press(100, 190),
       {{kClick, 0}, {kClick, 1}, {kClick, 3}}},
      {"FONT > RESIZE, no",
       kFontCell + BoxPress(220, 41) + kNnno,
       {{kClick, 0}, {kClick, 1}, {kClick, 2}, {kClick, 2, 100, 105}}},
      {"COLOR > REPLACE",
       kColourCell + BoxPress(220, 17) + kGridPick,
       {{kClick, 0}, {kPick, 1}, {kClick, 2}}},
      {"COLOR > SWAP",
       kColourCell + BoxPress(220, 30) + kGridPick,
       {{kClick, 0}, {kPick, 1}, {kClick, 2}}},
      {"COLOR, outside", kColourCell + BoxPress(100, 190), {{kClick, 0}, {kClick, 1}}},
      {"CLEAR", kClearCell, {{kClick, 0}}},
      // Short presses on SWAP and COPY, so that the target is the table press.
      {"SWAP", Press(300, 17, 3) + kTablePick, {{kClick, 0}}},
      {"COPY", Press(300, 5, 3) + kTablePick, {{kClick, 0}}},
      {"colour box", Press(260, 80) + kGridPick, {{kPick, 0}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const std::string script = Wait(10) + test.script + Wait(300);
    EXPECT_EQ(Run(script), std::nullopt);
    if (test.script.ends_with(kTablePick)) {
      EXPECT_EQ(editor::Editor().current_character, 'B');
    }
    const auto downs = DownTimes(script);
    const auto& tones = headless::Tones();
    ASSERT_EQ(tones.size(), test.tones.size());
    for (std::size_t i = 0; i < tones.size(); ++i) {
      const ExpectedTone& expected = test.tones[i];
      SCOPED_TRACE("tone " + std::to_string(i));
      EXPECT_EQ(tones[i].frequency_hz, expected.frequency_hz);
      EXPECT_EQ(tones[i].length_ms, expected.frequency_hz == kClick ? 100u : 50u);
      const auto down = downs.at(expected.press);
      EXPECT_GE(tones[i].start_ms, down + expected.offset_min);
      EXPECT_LE(tones[i].start_ms, down + expected.offset_max);
    }
  }
}

// After the pick tone the pick waits 250 ms more: a press in that pause is
// not taken, the next one is.
TEST_F(Sounds, ThePickTakesNoPressDuringItsPause) {
  // Cell (0, 0) of A is background, cell (2, 2) is not.
  const auto a = fonts::Glyph(editor::InterfaceFont(), 'A');
  ASSERT_NE(a[0], a[2 * 7 + 2]);
  EXPECT_EQ(Run(Wait(10) + Press(260, 80) + Wait(100) + Press(203, 111) + kGridPick + Wait(50)),
            std::nullopt);
  EXPECT_EQ(editor::Editor().current_colour, a[2 * 7 + 2]);
}

}  // namespace
}  // namespace glyphora09_tests
