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

// The press on the cell, still held when the click ends, is the pick; it
// lies outside the table, so nothing is copied or exchanged. (Held 106 ms,
// it is over before the main loop's next sample, which would run the
// command again.)
TEST_F(MenuBar, CopyOrSwapWithTheirPressStillHeldChangeNothing) {
  for (int y : {5, 17}) {
    // The later press on B finds the main loop again: it selects B.
    EXPECT_EQ(Run(Wait(10) + Press(300, y, 106) + kTableB + Wait(50)), std::nullopt);
    EXPECT_EQ(Edited().bytes, editor::InterfaceFont().bytes) << y;
    EXPECT_EQ(editor::Editor().current_character, 'B') << y;
    EXPECT_EQ(headless::Tones().size(), 1u) << y;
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
