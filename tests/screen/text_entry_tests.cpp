#include <gtest/gtest.h>

#include <cstdint>

#include "fonts/font.h"
#include "fonts/text.h"
#include "screen/text_drawing.h"
#include "screen/text_entry.h"
#include "tests/screen/text_fixture.h"
#include "tests/support/scripted_run.h"

namespace {

using TextEntry = text_fixture::OnScreen;

// The line ReadText takes from the keys the script presses, at most limit
// codes, typed with the pen starting at (x, y).
fonts::Text ReadTyped(const char* script, std::uint8_t limit, int x = 0, int y = 0) {
  scripted_run::Schedule(script);
  fonts::Text line;
  line.length = limit;
  screen::SetTextPos(x, y);
  screen::ReadText(line);
  return line;
}

TEST_F(TextEntry, ReadTextKeepsToItsLimit) {
  const fonts::Text answer = ReadTyped("wait 10\ntype 123\nkey enter\nwait 10\n", 2);
  EXPECT_EQ(fonts::TextToUtf8(answer), "12");
  EXPECT_EQ(At(14, 0), fonts::kCursorCode);  // the cursor stays after the text
}

TEST_F(TextEntry, EntryIgnoresKeysOutsideTheFontRange) {
  const fonts::Text answer = ReadTyped(
      "wait 10\nkey escape\nwait 50\nkey tab\nwait 50\nkey 200\nwait 50\nkey up\nwait 50\n"
      "key enter\nwait 10\n",
      10);
  EXPECT_EQ(answer.length, 0);
}

TEST_F(TextEntry, EscapeEndsTheLineOnlyWhereItIsAskedTo) {
  Play("wait 10\ntype ab\nkey escape\nwait 50\ntype c\nkey enter\nwait 10\n");
  fonts::Text answer;
  answer.length = 5;
  EXPECT_EQ(screen::ReadText(answer, screen::EscapeKey::kEndsLine), screen::LineEnd::kEscape);
  EXPECT_EQ(fonts::TextToUtf8(answer), "ab");
  EXPECT_EQ(screen::EditText(answer, 5, screen::EscapeKey::kIgnored), screen::LineEnd::kEnter);
  EXPECT_EQ(fonts::TextToUtf8(answer), "abc");
}

TEST_F(TextEntry, BackspaceErasesAndTheCursorReturns) {
  const fonts::Text answer = ReadTyped(
      "wait 10\nkey backspace\nwait 50\ntype ab\nkey backspace\nwait 50\nkey enter\nwait 10\n", 5,
      100, 50);
  EXPECT_EQ(fonts::TextToUtf8(answer), "a");
  EXPECT_EQ(At(107, 50), fonts::kCursorCode);
  EXPECT_EQ(At(114, 50), 64);  // where the cursor was: the erase glyph
}

TEST_F(TextEntry, EditTextContinuesAfterTheStartingText) {
  Play("wait 10\ntype xyz\nkey enter\nwait 10\n");
  auto name = fonts::MakeText("0123456789");
  screen::SetTextPos(0, 0);
  screen::EditText(name, 12);
  EXPECT_EQ(fonts::TextToUtf8(name), "0123456789xy");
  EXPECT_EQ(At(0, 0), '0');
}

TEST_F(TextEntry, EditTextOfATooLongTextTakesNothingUntilBackspace) {
  Play(
      "wait 10\nkey 65\nwait 50\nkey backspace\nwait 50\nkey 66\nwait 50\nkey backspace\n"
      "wait 50\nkey 67\nwait 50\nkey enter\nwait 10\n");
  auto name = fonts::MakeText("abcd");
  screen::EditText(name, 3);
  // One Backspace leaves three characters, still the limit; the second makes room.
  EXPECT_EQ(fonts::TextToUtf8(name), "abC");
}

TEST_F(TextEntry, ALineTypedPastTheEdgeWrapsAndStaysInTheFramebuffer) {
  fonts::SetAdvanceWidth(font_, 'W', 255);
  // The pen runs far past the framebuffer's end.
  const fonts::Text line = ReadTyped("wait 10\ntype WWWWWWWWWW\nkey enter\nwait 10\n", 250, 0, 190);
  EXPECT_EQ(line.length, 10);
  EXPECT_EQ(At(255, 190), 'W');
  EXPECT_EQ(At(190, 191), 'W');  // 510: the second glyph goes on one row lower
}

}  // namespace
