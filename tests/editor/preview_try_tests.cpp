// Preview and Try: the edited font alone on a screen of its background colour.
#include <string>

#include "command_fixture.h"

namespace commands_test {
namespace {

class PreviewTryTest : public EditorFixture {
 protected:
  // A current character and colour other than those a repaint makes current.
  static void MoveAwayFromTheStart() {
    editor::Editor().current_character = 'x';
    editor::Editor().current_colour = 40;
  }

  // After leaving: the editor screen again with A and colour 0 current, and
  // the font and its undo copy as they were.
  static void ExpectEditorBack(const fonts::Font& font, const fonts::Font& undo) {
    EXPECT_EQ(editor::Editor().current_character, 65);
    EXPECT_EQ(editor::Editor().current_colour, 0);
    EXPECT_EQ(Edited().bytes, font.bytes);
    EXPECT_EQ(Undo().bytes, undo.bytes);
    ExpectShowsFont(Edited(), 'A');
  }
};

TEST_F(PreviewTryTest, PreviewPacksTheGlyphsTwentyToARowOnTheBackground) {
  struct Case {
    int width, height;
    std::uint8_t background;
  };
  const Case cases[] = {{7, 11, 64}, {14, 17, 77}, {1, 1, 5}, {3, 8, 200}};
  for (const Case& test : cases) {
    SCOPED_TRACE(std::to_string(test.width) + " x " + std::to_string(test.height));
    // The pattern font is proportional: the sheet still follows the glyph size.
    UseFont(PatternFont(test.width, test.height, test.background));
    std::vector<std::uint8_t> expected(320 * 200, test.background);
    for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
      const int x = test.width * ((code - 32) % 20), y = test.height * ((code - 32) / 20);
      const auto glyph = fonts::Glyph(Edited(), code);
      for (int r = 0; r < test.height; ++r) {
        for (int c = 0; c < test.width; ++c) {
          expected[320 * (y + r) + x + c] = glyph[r * test.width + c];
        }
      }
    }
    Play("wait 100\n");
    ASSERT_EQ(RunCommand(editor::PreviewFont), Ending::kInputExhausted);  // waits for a click
    EXPECT_TRUE(Screen() == expected);
  }
  // With 7 x 11 the sheet is 140 x 77.
  UseFont(PatternFont(7, 11, 64));
  Play("wait 100\n");
  ASSERT_EQ(RunCommand(editor::PreviewFont), Ending::kInputExhausted);
  EXPECT_EQ(Pixel(139, 0), fonts::Glyph(Edited(), 51)[6]);
  EXPECT_EQ(Pixel(140, 0), 64);
  EXPECT_EQ(Pixel(125, 76), fonts::Glyph(Edited(), 169)[76]);
  EXPECT_EQ(Pixel(126, 76), 64);  // the two empty cells of the last row
  EXPECT_EQ(Pixel(0, 77), 64);
}

TEST_F(PreviewTryTest, PreviewEndsOnAClickOrAKeyWithTheEditorRepainted) {
  const std::string endings[] = {"wait 100\n" + Press(10, 10) + "wait 500\n",
                                 "wait 100\nkey 32\nwait 500\n"};
  for (const std::string& ending : endings) {
    SCOPED_TRACE(ending);
    Undo() = PatternFont(7, 11, 3);
    const fonts::Font font = Edited(), undo = Undo();
    MoveAwayFromTheStart();
    Play(ending);
    ASSERT_EQ(RunCommand(editor::PreviewFont), Ending::kReturned);
    ExpectEditorBack(font, undo);
  }
}

// Try draws the typed line with the edited font's advance widths, here 7.
class TryTest : public PreviewTryTest {
 protected:
  void SetUp() override {
    PreviewTryTest::SetUp();
    fonts::Font font = PatternFont(7, 11, 77);
    for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
      fonts::SetAdvanceWidth(font, code, 7);
    }
    UseFont(font);
  }

  // The glyph of code drawn with its top-left corner at byte `offset` of the
  // screen, its rows going on at the left edge past column 319.
  static void ExpectGlyphAt(int offset, std::uint8_t code) {
    const auto glyph = fonts::Glyph(Edited(), code);
    for (int r = 0; r < 11; ++r) {
      for (int c = 0; c < 7; ++c) {
        ASSERT_EQ(pc::TheMachine().video[offset + 320 * r + c], glyph[r * 7 + c])
            << "code " << int{code} << " at " << c << ", " << r;
      }
    }
  }
};

TEST_F(TryTest, TheLineStartsTopLeftOnTheBackgroundAndWrapsPastTheRightEdge) {
  // 45 characters reach x = 315: the 46th passes column 319.
  Play("wait 100\ntype " + std::string(45, 'A') + "B\n");
  ASSERT_EQ(RunCommand(editor::TryFont), Ending::kInputExhausted);
  ExpectGlyphAt(14, 'A');
  ExpectGlyphAt(315, 'B');
  EXPECT_EQ(Pixel(0, 1), fonts::Glyph(Edited(), 'B')[5]);  // B's column 5, row 0
  ExpectGlyphAt(322, fonts::kCursorCode);
  EXPECT_EQ(Pixel(319, 199), 77);
  EXPECT_EQ(Pixel(0, 12), 77);
}

TEST_F(TryTest, TheLineTakes250CharactersAndEnterEndsIt) {
  // Past 250 a key draws nothing: the cursor stays after the 250th character.
  Play("wait 100\ntype " + std::string(250, 'A') + "B\n");
  ASSERT_EQ(RunCommand(editor::TryFont), Ending::kInputExhausted);
  ExpectGlyphAt(7 * 250, fonts::kCursorCode);

  UseFont(Edited());
  const fonts::Font font = Edited(), undo = Undo();
  MoveAwayFromTheStart();
  Play("wait 100\ntype " + std::string(250, 'A') + "BB\nkey enter\nwait 500\n");
  ASSERT_EQ(RunCommand(editor::TryFont), Ending::kReturned);
  const auto& line = editor::Editor().text_buffer;
  ASSERT_EQ(line.length, 250);
  EXPECT_TRUE(std::all_of(line.codes.begin(), line.codes.begin() + 250,
                          [](std::uint8_t code) { return code == 'A'; }));
  ExpectEditorBack(font, undo);
}

}  // namespace
}  // namespace commands_test
