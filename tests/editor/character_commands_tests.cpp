// UNDO, CLEAR, COPY and SWAP through whole runs of glyphora.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/resources/resources.h"
#include "editor/state.h"
#include "editor_run.h"
#include "fonts/font.h"

namespace editor_tests {
namespace {

using editor::Editor;

// Menu-bar cells and table cells.
const std::string kUndo = CellPress(screen_places::kUndoCell);
const std::string kClear = CellPress(screen_places::kClearCell);
const std::string kCopy = CellPress(screen_places::kCopyCell);
const std::string kSwap = CellPress(screen_places::kSwapCell);
const std::string kPickA = Press(screen_places::TableCellOf('A')) + Wait(200);
const std::string kPickB = Press(screen_places::TableCellOf('B')) + Wait(200);

// Colour 255, then A's pixel (0, 0) painted with it and A's advance width set
// to 3: A differs from the interface font in two bytes.
const std::string kChangedA = kDismissBanner + Press(319, 199) + Wait(20) + Press(203, 111) +
                              Wait(20) + Press(212, 100) + Wait(20);

std::vector<std::uint8_t> GlyphOf(const fonts::Font& font, int code) {
  const auto glyph = fonts::Glyph(font, code);
  return {glyph.begin(), glyph.end()};
}

TEST(Undo, AtStartChangesNothingAndTwiceIsLikeOnce) {
  RunGlyphora(kDismissBanner + kUndo);
  EXPECT_EQ(Editor().edited_font.bytes, editor::InterfaceFont().bytes);

  RunGlyphora(kChangedA + kUndo);
  const auto once = Editor().edited_font.bytes;
  RunGlyphora(kChangedA + kUndo + kUndo);
  EXPECT_EQ(Editor().edited_font.bytes, once);
  // Only the last change, the advance width, is taken back.
  EXPECT_EQ(fonts::AdvanceWidth(Editor().edited_font, 65), 7);
  EXPECT_EQ(Editor().edited_font.bytes[PixelOffset(65, 0, 0, 7, 11)], 255);
  EXPECT_EQ(PixelAt(233, 100), 9);  // the width bar's seventh block is back
}

TEST(Undo, AfterAStrokeRestoresOnlyTheLastCell) {
  RunGlyphora(kDismissBanner + Press(319, 199) + Wait(20) +
              "move 203 111\nwait 5\ndown\nwait 20\nmove 208 111\nwait 20\nmove 213 111\nwait 20\n"
              "up\nwait 20\n" +
              kUndo);
  EXPECT_EQ(Differences(editor::InterfaceFont(), Editor().edited_font),
            (std::vector<std::size_t>{PixelOffset(65, 0, 0, 7, 11), PixelOffset(65, 1, 0, 7, 11)}));
  // The zoomed glyph is redrawn: the undone cell (2, 0) shows A's own pixel.
  EXPECT_EQ(PixelAt(212, 112), fonts::Glyph(editor::InterfaceFont(), 65)[2]);
}

TEST(Clear, FillsTheGlyphWithTheCurrentColourAndKeepsItsWidth) {
  RunGlyphora(kChangedA + kClear);
  EXPECT_EQ(GlyphOf(Editor().edited_font, 65), std::vector<std::uint8_t>(77, 255));
  EXPECT_EQ(fonts::AdvanceWidth(Editor().edited_font, 65), 3);
  EXPECT_EQ(PixelAt(106, 37), 255);   // in the table
  EXPECT_EQ(PixelAt(236, 164), 255);  // in the zoomed grid

  RunGlyphora(kChangedA + kClear + kUndo);
  EXPECT_EQ(GlyphOf(Editor().edited_font, 65), GlyphOf(Editor().undo_copy, 65));
  EXPECT_EQ(Editor().edited_font.bytes[PixelOffset(65, 0, 0, 7, 11)], 255);
  EXPECT_EQ(Editor().edited_font.bytes[PixelOffset(65, 1, 0, 7, 11)],
            fonts::Glyph(editor::InterfaceFont(), 65)[1]);
}

TEST(Copy, CopiesGlyphAndWidthOntoThePickedCharacterWhichBecomesCurrent) {
  RunGlyphora(kChangedA + kCopy + kPickB);
  const auto& state = Editor();
  EXPECT_EQ(state.current_character, 66);
  EXPECT_EQ(GlyphOf(state.edited_font, 66), GlyphOf(state.edited_font, 65));
  EXPECT_EQ(fonts::AdvanceWidth(state.edited_font, 66), 3);
  EXPECT_EQ(PixelAt(121, 37), 255);  // B's cell in the table
  EXPECT_EQ(PixelAt(120, 36), 0);    // B framed
  EXPECT_EQ(PixelAt(105, 36), 64);   // A no longer
  EXPECT_EQ(ClickTones().size(), 2u);

  // UNDO brings B back but B stays current.
  RunGlyphora(kChangedA + kCopy + kPickB + kUndo);
  EXPECT_EQ(Editor().current_character, 66);
  EXPECT_EQ(GlyphOf(Editor().edited_font, 66), GlyphOf(editor::InterfaceFont(), 66));
  EXPECT_EQ(fonts::AdvanceWidth(Editor().edited_font, 66), 7);
}

TEST(Swap, ExchangesGlyphsAndWidthsAndASecondSwapRestoresThem) {
  RunGlyphora(kChangedA + kSwap + kPickB);
  const auto changed_a = GlyphOf(Editor().undo_copy, 65);
  const auto& state = Editor();
  EXPECT_EQ(state.current_character, 66);
  EXPECT_EQ(GlyphOf(state.edited_font, 66), changed_a);
  EXPECT_EQ(GlyphOf(state.edited_font, 65), GlyphOf(editor::InterfaceFont(), 66));
  EXPECT_EQ(fonts::AdvanceWidth(state.edited_font, 66), 3);
  EXPECT_EQ(fonts::AdvanceWidth(state.edited_font, 65), 7);

  RunGlyphora(kChangedA + kSwap + kPickB + kSwap + kPickA);
  EXPECT_EQ(Editor().current_character, 65);
  EXPECT_EQ(GlyphOf(Editor().edited_font, 65), changed_a);
  EXPECT_EQ(GlyphOf(Editor().edited_font, 66), GlyphOf(editor::InterfaceFont(), 66));
  EXPECT_EQ(fonts::AdvanceWidth(Editor().edited_font, 65), 3);
  EXPECT_EQ(fonts::AdvanceWidth(Editor().edited_font, 66), 7);
}

TEST(CopyAndSwap, APickOnTheOwnCellOrOffTheTableChangesNothing) {
  struct Case {
    const char* what;
    std::string command;
    std::string pick;
    bool undo_taken;
  } cases[] = {
      {"COPY onto itself", kCopy, kPickA, true},
      {"SWAP with itself", kSwap, kPickA, true},
      {"COPY off the table", kCopy, Press(230, 62) + Wait(200), false},
      {"SWAP after code 169", kSwap, Press(130, 185) + Wait(200), false},
      {"COPY at y 198", kCopy, Press(10, 198) + Wait(200), false},
  };
  RunGlyphora(kChangedA);
  const auto before = Editor().edited_font.bytes;
  const auto undo_before = Editor().undo_copy.bytes;
  for (const Case& c : cases) {
    RunGlyphora(kChangedA + c.command + c.pick);
    EXPECT_EQ(Editor().edited_font.bytes, before) << c.what;
    EXPECT_EQ(Editor().undo_copy.bytes, c.undo_taken ? before : undo_before) << c.what;
    EXPECT_EQ(Editor().current_character, 65) << c.what;
    EXPECT_EQ(ClickTones().size(), 2u) << c.what;  // the menu bar's and the command's
  }
}

}  // namespace
}  // namespace editor_tests
