#include <gtest/gtest.h>

#include <string>

#include "fonts/font.h"
#include "fonts/text.h"

namespace {

TEST(Text, MakeTextStoresTheCodePage) {
  const auto text = fonts::MakeText("Soubor není typu PAL");
  EXPECT_EQ(text.length, 20);
  EXPECT_EQ(fonts::CodeAt(text, 11), 161);
  EXPECT_EQ(fonts::TextToUtf8(text), "Soubor není typu PAL");
  EXPECT_EQ(fonts::MakeText(std::string(300, 'x')).length, 255);
}

TEST(Text, WidthsSumTheCurrentFontsAdvances) {
  fonts::Font font = fonts::MakeFont(7, 11);
  for (int c = fonts::kFirstCode; c <= fonts::kLastCode; ++c) fonts::SetAdvanceWidth(font, c, 7);
  fonts::SelectFont(font);
  const auto really = fonts::MakeText("Really?");
  EXPECT_EQ(fonts::TextWidth(really), 49);
  EXPECT_EQ(fonts::TextWidth(fonts::Text{}), 0);
  EXPECT_EQ(fonts::TextWidthRange(3, 2, really), 0);
  fonts::ResetCurrentFont();
}

}  // namespace
