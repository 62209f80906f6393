// The arrow pad and the Font menu's Shift, Clear, Resize and Add czech.
#include <string>

#include "command_fixture.h"
#include "editor/font_edits.h"

namespace commands_test {
namespace {

// Font menu items at (170, 20): item k's band starts at row 20 + 12k.
const std::string kShiftItem = Press(180, 37);
// Row 49 lies in the band of item 2, which starts at 20 + 12 * 2 = 44 and ends before 56. The
// presses sit 12 rows apart, so each falls at the same depth in its own band.
const std::string kClearItem = Press(180, 49);
const std::string kResizeItem = Press(180, 61);
const std::string kAddCzechItem = Press(180, 73);
// "YEAH!!!" and "NNNO..." of the "Really?" menu.
const std::string kYeah = Press(180, 38);
const std::string kNnno = Press(180, 50);

// The glyph of code in `font` with every pixel (c, r) taken from
// (c + dc, r + dr) of `from`, wrapping at the edges.
std::vector<std::uint8_t> Shifted(const fonts::Font& from, int code, int dc, int dr) {
  const int w = fonts::FontWidth(from), h = fonts::FontHeight(from);
  const auto glyph = fonts::Glyph(from, code);
  std::vector<std::uint8_t> shifted(glyph.size());
  for (int r = 0; r < h; ++r) {
    for (int c = 0; c < w; ++c) {
      // In C++ a remainder keeps the sign of the left operand, so the size is added and the
      // remainder taken again: with c = 0, dc = -1 and w = 7, -1 % 7 is -1, plus 7 is 6, the last
      // column.
      shifted[r * w + c] = glyph[((r + dr) % h + h) % h * w + ((c + dc) % w + w) % w];
    }
  }
  return shifted;
}

// Copies the pixels out, so the result compares with == and stays as it was when the font is
// edited later.
std::vector<std::uint8_t> GlyphOf(const fonts::Font& font, int code) {
  const auto glyph = fonts::Glyph(font, code);
  return {glyph.begin(), glyph.end()};
}

std::vector<std::uint8_t> Header(const fonts::Font& font) {
  return {font.bytes.begin(), font.bytes.begin() + fonts::kHeaderBytes};
}

// Adds only a suite name to EditorFixture. Tests here that never call UseFont still count on a 7 x
// 11 font, as the index 2 * 7 + 2 further down shows.
class GlyphTransformTest : public EditorFixture {};

TEST_F(GlyphTransformTest, RotationsMovePixelsAroundAndUndoEachOther) {
  using editor::Direction;
  struct Case {
    const char* name;
    Direction rotate, inverse;
    int dc, dr;  // where each new pixel comes from
  };
  // The offsets point against the movement: when the glyph moves left, each pixel comes from its
  // right neighbour, so kLeft has dc = 1.
  const Case cases[] = {
      {"left", Direction::kLeft, Direction::kRight, 1, 0},
      {"right", Direction::kRight, Direction::kLeft, -1, 0},
      {"up", Direction::kUp, Direction::kDown, 0, 1},
      {"down", Direction::kDown, Direction::kUp, 0, -1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    UseFont(PatternFont(7, 11));
    // This must be a copy, because the rotations below change the edited font in place through the
    // reference.
    const fonts::Font original = Edited();
    fonts::Font& font = editor::Editor().edited_font;
    editor::RotateGlyph(font, 'g', test.rotate);
    EXPECT_EQ(GlyphOf(Edited(), 'g'), Shifted(original, 'g', test.dc, test.dr));
    // The glyph of 'h' directly follows that of 'g', so a rotation that wrote past the end of its
    // glyph would show here.
    EXPECT_EQ(GlyphOf(Edited(), 'h'), GlyphOf(original, 'h'));
    EXPECT_EQ(Header(Edited()), Header(original));
    editor::RotateGlyph(font, 'g', test.inverse);
    EXPECT_EQ(Edited().bytes, original.bytes);
    // W steps across or H steps down come back to the start.
    const int steps = test.dc != 0 ? 7 : 11;
    // The inverse has just restored the font, so a full turn is counted from the original: 7 steps
    // across or 11 steps down.
    for (int i = 0; i < steps; ++i) editor::RotateGlyph(font, 'g', test.rotate);
    EXPECT_EQ(Edited().bytes, original.bytes);
  }
}

TEST_F(GlyphTransformTest, ArrowPadPressRotatesByRegionWithUndo) {
  struct Case {
    int x, y, dc, dr;
  };
  const Case cases[] = {
      {201, 73, 1, 0},  {208, 85, 1, 0},   // left arrow, its corners
      {219, 73, -1, 0}, {226, 85, -1, 0},  // right arrow
      {209, 73, 0, 1},  {218, 78, 0, 1},   // up arrow
      {209, 79, 0, 0},  {218, 79, 0, 0},   // the dead row
      {209, 80, 0, -1}, {218, 85, 0, -1},  // down arrow
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::to_string(test.x) + ", " + std::to_string(test.y));
    UseFont(PatternFont(7, 11));
    // Undo starts from another pattern, so the check against the original below passes only if the
    // command itself stored the old font.
    Undo() = PatternFont(7, 11, 3);
    const fonts::Font original = Edited();
    auto& editor = editor::Editor();
    // ShiftGlyph is called directly and the script holds no press, so the place of the press comes
    // from these two fields.
    editor.pointer_x = static_cast<std::uint16_t>(test.x);
    editor.pointer_y = static_cast<std::uint16_t>(test.y);
    Play("wait 1000\n");
    ASSERT_EQ(RunCommand(editor::ShiftGlyph), Ending::kReturned);
    EXPECT_EQ(GlyphOf(Edited(), 'A'), Shifted(original, 'A', test.dc, test.dr));
    // This holds for the dead row too: a press there moves nothing but still replaces the undo
    // font.
    EXPECT_EQ(Undo().bytes, original.bytes);
    ExpectShowsFont(Edited(), 'A');
  }
}

// How many rows up the glyph of `code` in `font` lies from `from`'s; -1 for
// none.
int RowsUp(const fonts::Font& from, const fonts::Font& font, int code) {
  // Shifts wrap, so the count is modulo the height: 14 rows up in an 11-row glyph reads as 3. The
  // smallest match wins, which is only unambiguous while no two shifts of the glyph look alike.
  for (int rows = 0; rows < fonts::FontHeight(from); ++rows) {
    if (GlyphOf(font, code) == Shifted(from, code, 0, rows)) return rows;
  }
  return -1;
}

// A press on the up arrow moves one pixel however long people hold it; held
// past 400 ms it repeats, one step every 100 ms (Font > Shift: 50 ms).
TEST_F(GlyphTransformTest, APadPressMovesOnePixelUntilHeldPastTheRepeatDelay) {
  struct Case {
    int hold_ms;
    int fewest, most;  // rows moved
  };
  // At 700 ms there is one step for the press and about three repeats in the 300 ms past the
  // delay, so about 4; one step of slack either way allows for timing.
  const Case cases[] = {{30, 1, 1}, {150, 1, 1}, {300, 1, 1}, {390, 1, 1}, {700, 3, 5}};
  for (const Case& test : cases) {
    SCOPED_TRACE(std::to_string(test.hold_ms) + " ms");
    UseFont(PatternFont(7, 11));
    const fonts::Font original = Edited();
    Play(Press(213, 75, test.hold_ms) + "wait 300\n");
    ASSERT_EQ(RunCommand(editor::RunMainLoop), Ending::kInputExhausted);
    const int rows = RowsUp(original, Edited(), 'A');
    EXPECT_GE(rows, test.fewest);
    EXPECT_LE(rows, test.most);
    // UNDO takes back the last step.
    EXPECT_EQ(RowsUp(original, Undo(), 'A'), rows - 1);
  }
  for (const Case& test : cases) {
    SCOPED_TRACE("Font > Shift, " + std::to_string(test.hold_ms) + " ms");
    UseFont(PatternFont(7, 11));
    const fonts::Font original = Edited();
    // The last press lands on the grid, off the pad. It ends the shift mode, and without it
    // FontMenu would not return as expected below.
    Play(std::string(kShiftItem) + "wait 400\n" + Press(213, 75, test.hold_ms) + "wait 300\n" +
         Press(213, 122) + "wait 300\n");
    ASSERT_EQ(RunCommand(editor::FontMenu), Ending::kReturned);
    // For 700 ms this gives 1 + 300 / 50 + 1 = 8: the press, six repeats and one step of slack.
    // Holds up to 400 ms allow just the one step.
    const int most = test.hold_ms > 400 ? 1 + (test.hold_ms - 400) / 50 + 1 : 1;
    // The mode moves the whole font, so two letters far apart must have moved within the same
    // bounds.
    for (const int code : {int{'A'}, int{'z'}}) {
      const int rows = RowsUp(original, Edited(), code);
      EXPECT_GE(rows, test.hold_ms > 400 ? 4 : 1) << code;
      EXPECT_LE(rows, most) << code;
    }
  }
}

TEST_F(GlyphTransformTest, OnePixelFontsStayButTakeUndoAndRedraw) {
  struct Case {
    int width, height, x, y;
  };
  // Each press is on an arrow along the axis that is one pixel long: left and right for the 1 x 3
  // font, up and down for the 3 x 1 font. There every pixel wraps onto itself.
  const Case cases[] = {{1, 3, 204, 80}, {1, 3, 222, 80}, {3, 1, 213, 75}, {3, 1, 213, 82}};
  for (const Case& test : cases) {
    SCOPED_TRACE(std::to_string(test.x) + ", " + std::to_string(test.y));
    UseFont(PatternFont(test.width, test.height));
    Undo() = fonts::MakeFont(test.width, test.height);
    const fonts::Font original = Edited();
    // Spoil the shown glyph so that the redraw shows.
    pc::TheMachine().video[320 * 110 + 202] = 251;
    // The index is 320 * y + x, so this is the pixel at (106, 37). A command that skipped drawing
    // because nothing moved would leave the odd colour on the screen.
    pc::TheMachine().video[320 * 37 + 106] = 251;
    editor::Editor().pointer_x = static_cast<std::uint16_t>(test.x);
    editor::Editor().pointer_y = static_cast<std::uint16_t>(test.y);
    Play("wait 1000\n");
    ASSERT_EQ(RunCommand(editor::ShiftGlyph), Ending::kReturned);
    EXPECT_EQ(Edited().bytes, original.bytes);
    EXPECT_EQ(Undo().bytes, original.bytes);
    ExpectShowsFont(Edited(), 'A');
  }
}

TEST_F(GlyphTransformTest, ShiftModeRotatesAllGlyphsUntilAPressOffThePad) {
  const fonts::Font original = Edited();
  auto& editor = editor::Editor();
  MakeCurrentCharacter('Q');
  // Colour 0 makes a stray paint visible at the end of the test, where the cell under the pointer
  // is required not to be 0.
  editor.current_colour = 0;
  // Up, then left, each one click; then a press on the grid cell (2, 2).
  Play(std::string(kShiftItem) + "wait 400\n" + Press(213, 75) + "wait 200\n" + Press(204, 80) +
       "wait 200\n" + Press(213, 122) + "wait 2000\n");
  ASSERT_EQ(RunCommand(editor::FontMenu), Ending::kReturned);
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    // Up takes pixels from dr = 1 and left from dc = 1, so both steps together give (1, 1). Undo
    // holds the font from before the last step, which had only moved up.
    ASSERT_EQ(GlyphOf(Edited(), code), Shifted(original, code, 1, 1)) << code;
    ASSERT_EQ(GlyphOf(Undo(), code), Shifted(original, code, 0, 1)) << code;
  }
  EXPECT_EQ(Header(Edited()), Header(original));
  EXPECT_EQ(editor.current_character, 'Q');
  ExpectShowsFont(Edited(), 'Q');
  // Compares addresses, not contents: after the menu the current font must be the edited font
  // itself, not a copy with the same bytes.
  EXPECT_EQ(&fonts::CurrentFont(), &Edited());

  // The press that ended the mode is still down on the grid; it has done its
  // one thing, and the main loop does not paint with it.
  ASSERT_EQ(screen::MouseButtons(), pc::kButtonLeft);
  // Row 2, column 2 of a glyph 7 pixels wide, the cell under the press at (213, 122).
  const std::uint8_t cell = fonts::Glyph(Edited(), 'Q')[2 * 7 + 2];
  ASSERT_NE(cell, 0);
  ASSERT_EQ(RunCommand(editor::RunMainLoop), Ending::kInputExhausted);
  EXPECT_EQ(fonts::Glyph(Edited(), 'Q')[2 * 7 + 2], cell);
}

TEST_F(GlyphTransformTest, ClearFillsEveryGlyphAndUndoBringsThemBack) {
  const fonts::Font original = Edited();
  editor::Editor().current_colour = 7;
  Play(std::string(kClearItem) + "wait 1000\n");
  ASSERT_EQ(RunCommand(editor::FontMenu), Ending::kReturned);
  EXPECT_EQ(Header(Edited()), Header(original));
  EXPECT_TRUE(std::ranges::all_of(Edited().bytes.begin() + fonts::kGlyphsOffset,
                                  Edited().bytes.end(), [](std::uint8_t b) { return b == 7; }));
  EXPECT_EQ(Edited().bytes.size(), original.bytes.size());
  ExpectShowsFont(Edited(), 'A');
  editor::UndoLastChange();
  EXPECT_EQ(Edited().bytes, original.bytes);
}

class ResizeTest : public EditorFixture {
 protected:
  // Font > Resize, confirmed, with the two answers typed.
  static void Resize(const std::string& width, const std::string& height) {
    // The order of the script follows the dialogue: menu item, confirmation, width, height. The
    // waits between leave time for each prompt to appear before its input arrives.
    Play(std::string(kResizeItem) + "wait 300\n" + kYeah + "wait 300\ntype " + width +
         "\nkey enter\nwait 100\ntype " + height + "\nkey enter\nwait 1000\n");
    ASSERT_EQ(RunCommand(editor::FontMenu), Ending::kReturned);
  }
};

TEST_F(ResizeTest, GrowingAddsBackgroundColumnsAndRowsAndShrinkingRestores) {
  const fonts::Font original = Edited();
  MakeCurrentCharacter('R');
  Resize("9", "13");
  ASSERT_EQ(fonts::FontWidth(Edited()), 9);
  ASSERT_EQ(fonts::FontHeight(Edited()), 13);
  ASSERT_EQ(Edited().bytes.size(), fonts::FontBytes(9, 13));
  EXPECT_EQ(fonts::CurrentWidth(), 9);
  // Bytes 2 to 139 must survive a change of size; bytes 0 and 1 are left out of the comparison.
  EXPECT_EQ(std::vector(Edited().bytes.begin() + 2, Edited().bytes.begin() + 140),
            std::vector(original.bytes.begin() + 2, original.bytes.begin() + 140));
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    const auto old_glyph = fonts::Glyph(original, code);
    const auto new_glyph = fonts::Glyph(Edited(), code);
    for (int r = 0; r < 13; ++r) {
      for (int c = 0; c < 9; ++c) {
        // The row stride changes with the width, so pixels must be moved one by one: (3, 2) was at
        // 2 * 7 + 3 = 17 and is now at 2 * 9 + 3 = 21.
        const std::uint8_t expected = c < 7 && r < 11 ? old_glyph[r * 7 + c] : kBackground;
        ASSERT_EQ(new_glyph[r * 9 + c], expected) << code << ": " << c << ", " << r;
      }
    }
  }
  // The resized font also replaces the undo font, so the old size cannot be brought back by undo,
  // only by resizing again.
  EXPECT_EQ(Undo().bytes, Edited().bytes);
  EXPECT_EQ(editor::Editor().current_character, 'R');
  ExpectShowsFont(Edited(), 'R');

  Resize("7", "11");
  EXPECT_EQ(Edited().bytes, original.bytes);
  ExpectShowsFont(Edited(), 'R');
}

TEST_F(ResizeTest, AnswersOutsideTheRangeOrNotWholeNumbersKeepTheSize) {
  struct Case {
    const char* width;
    const char* height;
    int expected_width, expected_height;
  };
  // The two answers are judged separately, and a rejected one keeps the old value: "123" gives 12,
  // as if only two characters were taken, while "456" would then be 45, above the largest height,
  // and leaves 11. A plus sign or leading zero is accepted, a space is not.
  const Case cases[] = {
      {"15", "18", 7, 11}, {"14", "17", 14, 17}, {"1", "1", 1, 1},    {"0", "-1", 7, 11},
      {"x", "1a", 7, 11},  {"+9", "05", 9, 5},   {" 9", "9 ", 7, 11}, {"123", "456", 12, 11},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.width) + " x " + test.height);
    UseFont(PatternFont(7, 11));
    Resize(test.width, test.height);
    EXPECT_EQ(fonts::FontWidth(Edited()), test.expected_width);
    EXPECT_EQ(fonts::FontHeight(Edited()), test.expected_height);
    EXPECT_EQ(Edited().bytes.size(), fonts::FontBytes(test.expected_width, test.expected_height));
    ExpectShowsFont(Edited(), 'A');
  }
}

TEST_F(ResizeTest, EnterTwiceRebuildsTheSameFontAndUndoCannotGoBack) {
  const fonts::Font original = Edited();
  // A different undo font shows that even a resize to the same size overwrites it.
  Undo() = PatternFont(7, 11, 3);
  Play(std::string(kResizeItem) + "wait 300\n" + kYeah +
       "wait 300\nkey enter\nwait 100\nkey enter\nwait 1000\n");
  ASSERT_EQ(RunCommand(editor::FontMenu), Ending::kReturned);
  EXPECT_EQ(Edited().bytes, original.bytes);
  EXPECT_EQ(Undo().bytes, original.bytes);
}

TEST_F(ResizeTest, WithoutConfirmationNothingChanges) {
  const fonts::Font original = Edited();
  const auto before = Screen();
  Play(std::string(kResizeItem) + "wait 300\n" + kNnno + "wait 1000\n");
  ASSERT_EQ(RunCommand(editor::FontMenu), Ending::kReturned);
  EXPECT_EQ(Edited().bytes, original.bytes);
  // Uses EXPECT_TRUE with == because EXPECT_EQ would print both screens on a failure.
  EXPECT_TRUE(Screen() == before);
}

TEST_F(GlyphTransformTest, AddCzechCopiesBaseLettersAndUndoRestores) {
  const fonts::Font original = Edited();
  // Code 128 is among the glyphs that get replaced, so the redraw and the width bar can be checked
  // on it.
  MakeCurrentCharacter(128);
  struct Case {
    int code;
    char base;
  };
  // Č, ü, Ď, ž, Ř, ů, Ň, ř.
  const Case cases[] = {{128, 'C'}, {129, 'u'}, {133, 'D'}, {145, 'z'},
                        {158, 'R'}, {150, 'u'}, {165, 'N'}, {169, 'r'}};
  Play(std::string(kAddCzechItem) + "wait 1000\n");
  ASSERT_EQ(RunCommand(editor::FontMenu), Ending::kReturned);
  for (const Case& test : cases) {
    EXPECT_EQ(GlyphOf(Edited(), test.code), GlyphOf(original, test.base)) << test.code;
    EXPECT_EQ(fonts::AdvanceWidth(Edited(), test.code), fonts::AdvanceWidth(original, test.base));
  }
  for (int code = fonts::kFirstCode; code < 128; ++code) {
    ASSERT_EQ(GlyphOf(Edited(), code), GlyphOf(original, code)) << code;
  }
  ExpectShowsFont(Edited(), 128);
  // The width bar shows the new advance width of the current character, C's.
  const int blocks = fonts::AdvanceWidth(original, 'C');
  // Blocks are 5 pixels apart from x = 203. For an advance width of 6 the sixth block, at 228, is
  // lit and the one at 233 is background.
  EXPECT_EQ(Pixel(203 + 5 * (blocks - 1), 95), 9);
  EXPECT_EQ(Pixel(203 + 5 * blocks, 95), kBackground);
  editor::UndoLastChange();
  EXPECT_EQ(Edited().bytes, original.bytes);
}

}  // namespace
}  // namespace commands_test
