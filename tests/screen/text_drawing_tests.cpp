#include <gtest/gtest.h>

#include "fonts/font.h"
#include "fonts/text.h"
#include "screen/framebuffer.h"
#include "screen/text_drawing.h"
#include "tests/screen/text_fixture.h"

namespace {

using TextDrawing = text_fixture::OnScreen;

TEST_F(TextDrawing, ThePenMovesByTheAdvanceWidths) {
  const auto really = fonts::MakeText("Really?");
  screen::SetTextPos(10, 20);
  screen::DrawText(really);
  EXPECT_EQ(screen::TextPos().x, 59);
  EXPECT_EQ(screen::TextPos().y, 20);
  EXPECT_EQ(At(10, 20), 'R');
  screen::DrawTextRange(3, 2, really);
  EXPECT_EQ(screen::TextPos().x, 59);
}

TEST_F(TextDrawing, AnAdvanceBelowTheGlyphWidthOverlaps) {
  fonts::SetAdvanceWidth(font_, 'A', 3);
  screen::SetTextPos(0, 0);
  screen::DrawText(fonts::MakeText("AB"));
  EXPECT_EQ(At(2, 0), 'A');
  EXPECT_EQ(At(3, 0), 'B');  // B covers the last four columns of A
  EXPECT_EQ(At(9, 0), 'B');
}

TEST_F(TextDrawing, KeyedDrawingLeavesTheBackgroundColour) {
  screen::ClearScreen(5);
  screen::DrawGlyphKeyed(0, 0, ' ');
  EXPECT_EQ(At(3, 3), 5);
  screen::DrawGlyph(0, 0, ' ');
  EXPECT_EQ(At(3, 3), 64);
}

}  // namespace
