#include <gtest/gtest.h>

#include "fonts/font.h"
#include "fonts/text.h"
#include "platform/headless/headless.h"
#include "platform/pc.h"
#include "screen/framebuffer.h"
#include "tests/support/scripted_run.h"

namespace {

// A 7 x 11 font whose glyph of code c is filled with colour c, background 64
// in the space glyph, every advance width 7.
fonts::Font CodeColouredFont() {
  fonts::Font font = fonts::MakeFont(7, 11);
  for (int c = 32; c <= 169; ++c) {
    auto glyph = fonts::Glyph(font, c);
    std::fill(glyph.begin(), glyph.end(), static_cast<std::uint8_t>(c == 32 ? 64 : c));
    fonts::SetAdvanceWidth(font, c, 7);
  }
  return font;
}

class Text : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    screen::EnterGraphicsMode();
    fonts::SelectFont(font_);
  }
  void Play(const char* script) { scripted_run::Schedule(script); }
  static std::uint8_t At(int x, int y) { return pc::VideoMemory()[320 * y + x]; }
  fonts::Font font_ = CodeColouredFont();
};

TEST_F(Text, MakeTextStoresTheCodePage) {
  const auto text = fonts::MakeText("Soubor není typu PAL");
  EXPECT_EQ(text.length, 20);
  EXPECT_EQ(fonts::CodeAt(text, 11), 161);
  EXPECT_EQ(fonts::TextToUtf8(text), "Soubor není typu PAL");
  EXPECT_EQ(fonts::MakeText(std::string(300, 'x')).length, 255);
}

TEST_F(Text, WidthsAndPenMoves) {
  const auto really = fonts::MakeText("Really?");
  EXPECT_EQ(fonts::TextWidth(really), 49);
  EXPECT_EQ(fonts::TextWidth(fonts::Text{}), 0);
  EXPECT_EQ(fonts::TextWidthRange(3, 2, really), 0);
  fonts::SetTextPos(10, 20);
  fonts::DrawText(really);
  EXPECT_EQ(fonts::TextPos().x, 59);
  EXPECT_EQ(fonts::TextPos().y, 20);
  EXPECT_EQ(At(10, 20), 'R');
  fonts::DrawTextRange(3, 2, really);
  EXPECT_EQ(fonts::TextPos().x, 59);
}

TEST_F(Text, AnAdvanceBelowTheGlyphWidthOverlaps) {
  fonts::SetAdvanceWidth(font_, 'A', 3);
  fonts::SetTextPos(0, 0);
  fonts::DrawText(fonts::MakeText("AB"));
  EXPECT_EQ(At(2, 0), 'A');
  EXPECT_EQ(At(3, 0), 'B');  // B covers the last four columns of A
  EXPECT_EQ(At(9, 0), 'B');
}

TEST_F(Text, KeyedDrawingLeavesTheBackgroundColour) {
  screen::ClearScreen(5);
  fonts::DrawGlyphKeyed(0, 0, ' ');
  EXPECT_EQ(At(3, 3), 5);
  fonts::DrawGlyph(0, 0, ' ');
  EXPECT_EQ(At(3, 3), 64);
}

TEST_F(Text, ReadTextKeepsToItsLimit) {
  Play("wait 10\ntype 123\nkey enter\nwait 10\n");
  fonts::Text answer;
  answer.length = 2;
  fonts::SetTextPos(0, 0);
  fonts::ReadText(answer);
  EXPECT_EQ(fonts::TextToUtf8(answer), "12");
  EXPECT_EQ(At(14, 0), fonts::kCursorCode);  // the cursor stays after the text
}

TEST_F(Text, EntryIgnoresKeysOutsideTheFontRange) {
  Play(
      "wait 10\nkey escape\nwait 50\nkey tab\nwait 50\nkey 200\nwait 50\nkey up\nwait 50\n"
      "key enter\nwait 10\n");
  fonts::Text answer;
  answer.length = 10;
  fonts::ReadText(answer);
  EXPECT_EQ(answer.length, 0);
}

TEST_F(Text, EscapeEndsTheLineOnlyWhereItIsAskedTo) {
  Play("wait 10\ntype ab\nkey escape\nwait 50\ntype c\nkey enter\nwait 10\n");
  fonts::Text answer;
  answer.length = 5;
  EXPECT_EQ(fonts::ReadText(answer, fonts::EscapeKey::kEndsLine), fonts::LineEnd::kEscape);
  EXPECT_EQ(fonts::TextToUtf8(answer), "ab");
  EXPECT_EQ(fonts::EditText(answer, 5, fonts::EscapeKey::kIgnored), fonts::LineEnd::kEnter);
  EXPECT_EQ(fonts::TextToUtf8(answer), "abc");
}

TEST_F(Text, BackspaceErasesAndTheCursorReturns) {
  Play("wait 10\nkey backspace\nwait 50\ntype ab\nkey backspace\nwait 50\nkey enter\nwait 10\n");
  fonts::Text answer;
  answer.length = 5;
  fonts::SetTextPos(100, 50);
  fonts::ReadText(answer);
  EXPECT_EQ(fonts::TextToUtf8(answer), "a");
  EXPECT_EQ(At(107, 50), fonts::kCursorCode);
  EXPECT_EQ(At(114, 50), 64);  // where the cursor was: the erase glyph
}

TEST_F(Text, EditTextContinuesAfterTheStartingText) {
  Play("wait 10\ntype xyz\nkey enter\nwait 10\n");
  auto name = fonts::MakeText("0123456789");
  fonts::SetTextPos(0, 0);
  fonts::EditText(name, 12);
  EXPECT_EQ(fonts::TextToUtf8(name), "0123456789xy");
  EXPECT_EQ(At(0, 0), '0');
}

TEST_F(Text, EditTextOfATooLongTextTakesNothingUntilBackspace) {
  Play(
      "wait 10\nkey 65\nwait 50\nkey backspace\nwait 50\nkey 66\nwait 50\nkey backspace\n"
      "wait 50\nkey 67\nwait 50\nkey enter\nwait 10\n");
  auto name = fonts::MakeText("abcd");
  fonts::EditText(name, 3);
  // One Backspace leaves three characters, still the limit; the second makes room.
  EXPECT_EQ(fonts::TextToUtf8(name), "abC");
}

TEST_F(Text, ALineTypedPastTheEdgeWrapsAndStaysInTheFramebuffer) {
  fonts::SetAdvanceWidth(font_, 'W', 255);
  Play("wait 10\ntype WWWWWWWWWW\nkey enter\nwait 10\n");
  fonts::Text line;
  line.length = 250;
  fonts::SetTextPos(0, 190);
  fonts::ReadText(line);  // the pen runs far past the framebuffer's end
  EXPECT_EQ(line.length, 10);
  EXPECT_EQ(At(255, 190), 'W');
  EXPECT_EQ(At(190, 191), 'W');  // 510: the second glyph goes on one row lower
}

}  // namespace
