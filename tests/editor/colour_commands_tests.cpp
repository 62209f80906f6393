// The Color menu's Swap and Replace.
#include <string>

#include "command_fixture.h"

namespace commands_test {
namespace {

// Runs the Color menu directly, without a whole session, on a font whose glyphs all contain the
// same four colours. A script first presses a menu item and then picks a colour from the zoomed
// glyph, and it must be queued with Play before the menu runs. Swap exchanges the picked colour
// with the current one throughout the font and makes the picked one current; Replace turns the
// picked colour into the current one and keeps the selection. Expected fonts are computed by
// mapping the bytes of the original.
const std::string kSwapItem = Press(180, 37);
const std::string kReplaceItem = Press(180, 49);
// The pick waits 250 ms after the menu's click sound; these presses come after.
const std::string kPickPixel10 =
    "wait 700\n" + Press(208, 111) + "wait 1000\n";  // grid cell (1, 0)
// The zoomed grid starts at x 202, so x 100 lies well to its left.
const std::string kPickOutside = "wait 700\n" + Press(100, 150) + "wait 1000\n";

// Every glyph byte one of 10..13, so that each colour shows in every glyph.
fonts::Font FourColourFont() {
  fonts::Font font = PatternFont(7, 11);
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    auto glyph = fonts::Glyph(font, code);
    for (std::size_t i = 0; i < glyph.size(); ++i) {
      // For A, code 65, the first bytes are 11, 12, 13 and 10: byte 1 gives 10 + (65 + 1) % 4 =
      // 12, the colour that the grid pick takes.
      glyph[i] = static_cast<std::uint8_t>(10 + (code + i) % 4);
    }
  }
  return font;
}

// Where MarkColour puts the left bar of a colour's swatch.
std::uint8_t MarkerOf(std::uint8_t colour) {
  // Swatches stand in columns of 32, 5 pixels apart across and 4 down. Colour 12 is read at (279,
  // 119) and colour 200, in column 6 and row 8, at (309, 103).
  return Pixel(5 * (colour / 32) + 279, 4 * (colour % 32) + 71);
}

class ColourCommandTest : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    UseFont(FourColourFont());
    original_ = Edited();
    // Cell (1, 0) of A is colour 12.
    ASSERT_EQ(fonts::Glyph(Edited(), 'A')[1], 12);
  }

  // The original font with every byte mapped by `map`.
  fonts::Font Mapped(std::uint8_t (*map)(std::uint8_t)) const {
    // Mapping starts at the glyph data, so the bytes before it, which are not colours, stay as
    // they are.
    fonts::Font font = original_;
    for (std::size_t i = fonts::kGlyphsOffset; i < font.bytes.size(); ++i) {
      font.bytes[i] = map(font.bytes[i]);
    }
    return font;
  }

  static void SetCurrentColour(std::uint8_t colour) {
    // The old mark is painted out while current_colour still names it; after the assignment its
    // place would be lost and two swatches would look marked.
    editor::MarkColour(editor::Editor().current_colour, kBackground);
    editor::Editor().current_colour = colour;
    editor::MarkColour(colour, 0);
  }

  fonts::Font original_;
};

TEST_F(ColourCommandTest, SwapExchangesTheTwoColoursInEveryGlyph) {
  SetCurrentColour(10);
  Play(std::string(kSwapItem) + kPickPixel10);
  ASSERT_EQ(RunCommand(editor::ColourMenu), Ending::kReturned);
  // Both directions are decided from the original byte. Replacing 12 by 10 and then 10 by 12 in
  // two passes would merge the colours.
  const auto expected = Mapped([](std::uint8_t b) -> std::uint8_t {
    return b == 12 ? 10 : b == 10 ? 12 : b;
  });
  EXPECT_EQ(Edited().bytes, expected.bytes);
  EXPECT_EQ(Undo().bytes, original_.bytes);
  EXPECT_EQ(editor::Editor().current_colour, 12);
  EXPECT_EQ(Pixel(252, 74), 12);
  EXPECT_EQ(MarkerOf(12), 0);
  EXPECT_EQ(MarkerOf(10), kBackground);
  ExpectShowsFont(Edited(), 'A');
}

// No glyph contains 200, so the exchange has only one visible half: each 12 becomes 200. The
// current colour becomes 12, which the font then no longer uses.
TEST_F(ColourCommandTest, SwapWithAColourFoundNowhereRecoloursThePickedOne) {
  SetCurrentColour(200);
  Play(std::string(kSwapItem) + kPickPixel10);
  ASSERT_EQ(RunCommand(editor::ColourMenu), Ending::kReturned);
  const auto expected = Mapped([](std::uint8_t b) -> std::uint8_t { return b == 12 ? 200 : b; });
  EXPECT_EQ(Edited().bytes, expected.bytes);
  EXPECT_EQ(editor::Editor().current_colour, 12);
}

TEST_F(ColourCommandTest, SwappingBackRestoresTheFontAndTheColour) {
  SetCurrentColour(10);
  // The second pick takes the same cell, which is 10 after the first swap.
  Play(std::string(kSwapItem) + kPickPixel10 + kSwapItem + kPickPixel10);
  ASSERT_EQ(RunCommand(editor::ColourMenu), Ending::kReturned);
  ASSERT_EQ(RunCommand(editor::ColourMenu), Ending::kReturned);
  EXPECT_EQ(Edited().bytes, original_.bytes);
  EXPECT_EQ(editor::Editor().current_colour, 10);
}

TEST_F(ColourCommandTest, APickOutsideTheGridChangesNothingButTakesUndo) {
  const std::string items[] = {kSwapItem, kReplaceItem};
  for (const std::string& item : items) {
    SCOPED_TRACE(item);
    SetCurrentColour(10);
    // A different font is put in the undo copy first, so finding the original there afterwards
    // shows that the command stored it.
    Undo() = PatternFont(7, 11);
    const int sounds = ClickSounds();
    Play(std::string(item) + kPickOutside);
    ASSERT_EQ(RunCommand(editor::ColourMenu), Ending::kReturned);
    EXPECT_EQ(Edited().bytes, original_.bytes);
    EXPECT_EQ(Undo().bytes, original_.bytes);
    EXPECT_EQ(editor::Editor().current_colour, 10);
    EXPECT_EQ(ClickSounds(), sounds + 2);  // the menu's and the pick's
  }
}

// Replace merges two colours: bytes that were 10 and bytes that were 12 can no longer be told
// apart, so only the undo copy can bring the old picture back.
TEST_F(ColourCommandTest, ReplacePaintsThePickedColourOverAndKeepsTheCurrent) {
  SetCurrentColour(10);
  Play(std::string(kReplaceItem) + kPickPixel10);
  ASSERT_EQ(RunCommand(editor::ColourMenu), Ending::kReturned);
  const auto expected = Mapped([](std::uint8_t b) -> std::uint8_t { return b == 12 ? 10 : b; });
  EXPECT_EQ(Edited().bytes, expected.bytes);
  EXPECT_EQ(Undo().bytes, original_.bytes);
  EXPECT_EQ(editor::Editor().current_colour, 10);
  EXPECT_EQ(Pixel(252, 74), 10);
  EXPECT_EQ(Pixel(271, 86), 10);
  EXPECT_EQ(MarkerOf(10), 0);
  EXPECT_EQ(MarkerOf(12), kBackground);
  ExpectShowsFont(Edited(), 'A');
}

TEST_F(ColourCommandTest, ReplacingAColourByItselfChangesNothing) {
  SetCurrentColour(12);
  Play(std::string(kReplaceItem) + kPickPixel10);
  ASSERT_EQ(RunCommand(editor::ColourMenu), Ending::kReturned);
  EXPECT_EQ(Edited().bytes, original_.bytes);
  EXPECT_EQ(editor::Editor().current_colour, 12);
}

TEST_F(ColourCommandTest, APressOutsideTheMenuStillRedrawsTheGlyphs) {
  // Both spoiled pixels get 251, a colour the font does not contain, so the final check passes
  // only if the zoomed glyph and the table were drawn again.
  pc::TheMachine().video[320 * 110 + 202] = 251;  // the zoomed glyph
  pc::TheMachine().video[320 * 37 + 106] = 251;   // A in the table
  const int sounds = ClickSounds();
  Play(Press(100, 150) + "wait 1000\n");
  ASSERT_EQ(RunCommand(editor::ColourMenu), Ending::kReturned);
  EXPECT_EQ(Edited().bytes, original_.bytes);
  EXPECT_EQ(ClickSounds(), sounds + 1);
  ExpectShowsFont(Edited(), 'A');
  // Compares addresses, not contents: the edited font itself must be the one selected for drawing
  // when the menu returns.
  EXPECT_EQ(&fonts::CurrentFont(), &Edited());
}

}  // namespace
}  // namespace commands_test
