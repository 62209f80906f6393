// glyphora09's menu-bar cells that run the shared editor's commands: COPY,
// SWAP and CLEAR, and the cells that run nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "glyphora09_run.h"

namespace glyphora09_tests {
namespace {

using MenuBar = Glyphora09Test;

const std::string kTableB = Wait(150) + Press(125, 40);

TEST_F(MenuBar, CopyAndSwapTakeTheTargetAfterTheirClick) {
  const fonts::Font& start = editor::InterfaceFont();
  const auto a = fonts::Glyph(start, 'A');
  const auto b = fonts::Glyph(start, 'B');

  EXPECT_EQ(Run(Wait(10) + Press(300, 5, 3) + kTableB + Wait(50)), std::nullopt);
  EXPECT_TRUE(std::ranges::equal(fonts::Glyph(Edited(), 'B'), a));
  EXPECT_EQ(Undo().bytes, start.bytes);
  EXPECT_EQ(editor::Editor().current_character, 'B');

  EXPECT_EQ(Run(Wait(10) + Press(300, 17, 3) + kTableB + Wait(50)), std::nullopt);
  EXPECT_TRUE(std::ranges::equal(fonts::Glyph(Edited(), 'B'), a));
  EXPECT_TRUE(std::ranges::equal(fonts::Glyph(Edited(), 'A'), b));
}

// The press on the cell, still held when the click ends, is not the pick:
// the next press is, however long the first was held.
TEST_F(MenuBar, CopyOrSwapHeldPastTheirClickTakeTheNextPress) {
  const fonts::Font& start = editor::InterfaceFont();
  for (int hold_ms : {106, 300, 700}) {
    EXPECT_EQ(Run(Wait(10) + Press(300, 5, hold_ms) + kTableB + Wait(50)), std::nullopt);
    EXPECT_TRUE(std::ranges::equal(fonts::Glyph(Edited(), 'B'), fonts::Glyph(start, 'A')))
        << hold_ms;
    EXPECT_EQ(editor::Editor().current_character, 'B') << hold_ms;
    EXPECT_EQ(headless::Tones().size(), 1u) << hold_ms;
  }
}

TEST_F(MenuBar, ClearFillsTheCurrentGlyphWithTheCurrentColour) {
  EXPECT_EQ(Run(Wait(10) + Press(282, 107) + Wait(20) + Press(300, 29, 3) + Wait(50)),
            std::nullopt);
  const auto glyph = fonts::Glyph(Edited(), 'A');
  EXPECT_TRUE(std::ranges::all_of(glyph, [](std::uint8_t pixel) { return pixel == 9; }));
  EXPECT_EQ(Undo().bytes, editor::InterfaceFont().bytes);
  EXPECT_EQ(headless::Tones().size(), 1u);
}

// Columns 317 and 318 are cells 10..14; the pointer cannot reach 319.
TEST_F(MenuBar, TheLastColumnsRunNothing) {
  EXPECT_EQ(Run(Wait(10)), std::nullopt);
  const auto start_screen = Video();
  for (int y : {5, 17, 29, 41, 53}) {
    EXPECT_EQ(Run(Wait(10) + Press(318, y) + Wait(50)), std::nullopt);
    EXPECT_TRUE(headless::Tones().empty()) << y;
    EXPECT_TRUE(Video() == start_screen) << y;
  }
}

}  // namespace
}  // namespace glyphora09_tests
