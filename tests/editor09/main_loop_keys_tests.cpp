// glyphora09's main loop reads the keys glyphora's does: the history's
// Ctrl+Z and Ctrl+Y, and PgUp and PgDn through the characters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glyphora09_run.h"

namespace glyphora09_tests {
namespace {

const std::string kUndoKey = "key 26\nwait 50\n";
const std::string kRedoKey = "key 25\nwait 50\n";
const std::string kPgDnKey = "key pgdn\nwait 50\n";

class Glyphora09Keys : public Glyphora09Test {
 protected:
  static std::vector<std::uint8_t> FontAfter(const std::string& script) {
    EXPECT_EQ(Run(script), std::nullopt);
    return Edited().bytes;
  }
};

TEST_F(Glyphora09Keys, TakeBackAPaintedPixelAndDoItAgain) {
  const std::string paint =
      Wait(20) + Press(315, 197) + Wait(20) + Press(screen_places::GridCell(0, 0)) + Wait(20);
  const auto start = FontAfter(Wait(20));
  const auto painted = FontAfter(paint);
  ASSERT_NE(painted, start);
  EXPECT_EQ(FontAfter(paint + kUndoKey), start);
  EXPECT_EQ(FontAfter(paint + kUndoKey + kRedoKey), painted);
}

TEST_F(Glyphora09Keys, PgDnMakesTheNextCharacterCurrent) {
  ASSERT_EQ(Run(Wait(20)), std::nullopt);
  const int first = editor::Editor().current_character;
  ASSERT_EQ(Run(Wait(20) + kPgDnKey), std::nullopt);
  EXPECT_EQ(editor::Editor().current_character, first + 1);
}

}  // namespace
}  // namespace glyphora09_tests
