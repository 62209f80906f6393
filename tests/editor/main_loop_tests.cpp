// The main loop's press regions, their order and edges, repeated presses and
// the click sound, through whole runs of glyphora.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/resources/resources.h"
#include "editor/state.h"
#include "editor_run.h"
#include "fonts/font.h"

namespace {

using editor::Editor;
using editor_tests::ClickTones;
using editor_tests::Differences;
using editor_tests::kDismissBanner;
using editor_tests::PixelOffset;
using editor_tests::Press;
using editor_tests::RunGlyphora;
using editor_tests::Wait;

// What a short press at one point did, starting from the start screen.
enum class Effect { kNothing, kPaint, kCharacter, kColour, kWidth, kClickOnly, kShift };

struct Case {
  int x, y;
  Effect effect;
  int a = 0, b = 0;  // the cell painted, the character, the colour or the width
  const char* button = "left";
};

std::string PressAt(const Case& c) {
  return kDismissBanner + Press(c.x, c.y, 10, c.button) + Wait(300);
}

void ExpectEffect(const Case& c) {
  const auto& state = Editor();
  const auto changed = Differences(editor::InterfaceFont(), state.edited_font);
  const std::string where = std::to_string(c.x) + "," + std::to_string(c.y) + " " + c.button;
  const bool clicked = c.effect == Effect::kClickOnly;
  EXPECT_EQ(ClickTones().size(), clicked ? 1u : 0u) << where;
  EXPECT_EQ(state.current_character, c.effect == Effect::kCharacter ? c.a : 65) << where;
  EXPECT_EQ(state.current_colour, c.effect == Effect::kColour ? c.a : 0) << where;
  switch (c.effect) {
    case Effect::kPaint:
      EXPECT_EQ(changed, std::vector<std::size_t>{PixelOffset(65, c.a, c.b, 7, 11)}) << where;
      EXPECT_EQ(state.edited_font.bytes[PixelOffset(65, c.a, c.b, 7, 11)], 0) << where;
      break;
    case Effect::kWidth:
      EXPECT_EQ(changed, std::vector<std::size_t>{fonts::AdvanceWidthOffset(65)}) << where;
      EXPECT_EQ(fonts::AdvanceWidth(state.edited_font, 65), c.a) << where;
      break;
    case Effect::kShift:
      ASSERT_FALSE(changed.empty()) << where;
      EXPECT_GE(changed.front(), fonts::GlyphOffset(65, 7, 11)) << where;
      EXPECT_LT(changed.back(), fonts::GlyphOffset(66, 7, 11)) << where;
      break;
    default:
      EXPECT_TRUE(changed.empty()) << where;
  }
}

TEST(PressRegions, EachPressRunsTheCommandOfTheFirstRegionThatHolds) {
  const Case cases[] = {
      // The grid reacts one pixel left of and above its drawn cells.
      {201, 109, Effect::kPaint, 0, 0},
      {206, 109, Effect::kPaint, 1, 0},
      {201, 114, Effect::kPaint, 0, 1},
      {235, 163, Effect::kPaint, 6, 10},
      {236, 120, Effect::kNothing},
      {237, 120, Effect::kNothing},
      {210, 164, Effect::kNothing},
      {210, 165, Effect::kNothing},
      {200, 120, Effect::kNothing},
      // The table: x <= 194, 15 x 18 cells; the current character and the
      // cells after 169 do nothing.
      {194, 50, Effect::kCharacter, 70},
      {14, 17, Effect::kCharacter, 32},
      {119, 197, Effect::kCharacter, 169},
      {110, 40, Effect::kNothing},
      {130, 185, Effect::kNothing},
      {10, 198, Effect::kNothing},
      {195, 50, Effect::kNothing},
      {200, 50, Effect::kNothing},
      // The menu bar: cells 10..14 at x 317..319 only click.
      {317, 5, Effect::kClickOnly},
      {318, 30, Effect::kClickOnly},
      {319, 59, Effect::kClickOnly},
      {247, 5, Effect::kNothing},
      {290, 60, Effect::kNothing},
      // The swatches.
      {286, 70, Effect::kColour, 32},
      {286, 198, Effect::kColour, 63},
      {286, 199, Effect::kColour, 63},
      {284, 75, Effect::kColour, 1},
      {319, 199, Effect::kColour, 255},
      {290, 69, Effect::kNothing},
      // The width bar.
      {203, 94, Effect::kWidth, 1},
      {206, 100, Effect::kWidth, 1},
      {207, 100, Effect::kWidth, 2},
      {275, 103, Effect::kWidth, 15},
      {202, 100, Effect::kNothing},
      {276, 100, Effect::kNothing},
      {240, 104, Effect::kNothing},
      // The arrow pad.
      {201, 73, Effect::kShift},
      {226, 85, Effect::kShift},
      {227, 80, Effect::kNothing},
      {210, 72, Effect::kNothing},
      // Any button counts.
      {203, 111, Effect::kPaint, 0, 0, "right"},
      {14, 17, Effect::kCharacter, 32, 0, "right"},
      {286, 70, Effect::kColour, 32, 0, "middle"},
      {275, 103, Effect::kWidth, 15, 0, "right"},
      {317, 5, Effect::kClickOnly, 0, 0, "right"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RunGlyphora(PressAt(c)), std::nullopt);
    ExpectEffect(c);
  }
}

TEST(MenuBar, APressPlaysTheClickSoundAt200HzFor100Ms) {
  // The button goes down on UNDO at 190 ms; the next sample sees it.
  RunGlyphora(kDismissBanner + Press(screen_places::kUndoCell, 10) + Wait(300));
  const auto clicks = ClickTones();
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_GE(clicks[0].start_ms, 190u);
  EXPECT_LE(clicks[0].start_ms, 193u);
  EXPECT_EQ(clicks[0].length_ms, 100u);
}

TEST(MenuBar, HoldingACellRunsItsCommandOncePerPressWithOneClick) {
  RunGlyphora(kDismissBanner + Press(screen_places::kUndoCell, 350, "right") + Wait(300) +
              Press(screen_places::kUndoCell, 120) + Wait(300));
  const auto clicks = ClickTones();
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_EQ(clicks[0].length_ms, 100u);
  EXPECT_GE(clicks[1].start_ms, clicks[0].start_ms + 350u + 300u);
}

}  // namespace
