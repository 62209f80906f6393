#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/resources/font_art.h"
#include "editor/resources/font_shading.h"

namespace {

constexpr const char* kRows11 =
    ".......\n.......\n.......\n.......\n.......\n.......\n.......\n.......\n.......\n"
    ".......\n.......\n";

// The errors reported beside the codes that simply have no block.
std::vector<std::string> OtherErrors(const editor::FontArt& art) {
  std::vector<std::string> others;
  for (const std::string& error : art.errors) {
    if (error.rfind("no block for code", 0) != 0) others.push_back(error);
  }
  return others;
}

bool MissingReported(const editor::FontArt& art, int code) {
  for (const std::string& error : art.errors) {
    if (error == "no block for code " + std::to_string(code)) return true;
  }
  return false;
}

TEST(FontArt, ReadsInkSkipsCommentsAndBlankLinesAndAcceptsCrLf) {
  const std::string text =
      "; comment\r\n\r\n65 A\r\n"
      "#......\r\n.#.....\r\n.......\r\n.......\r\n.......\r\n.......\r\n.......\r\n"
      ".......\r\n.......\r\n.......\r\n......#\r\n"
      "\n128 Č\n" +
      std::string(kRows11);
  const editor::FontArt art = editor::ReadFontArt(text);
  EXPECT_TRUE(OtherErrors(art).empty());
  EXPECT_TRUE(art.drawn[65 - 32]);
  EXPECT_TRUE(art.drawn[128 - 32]);
  EXPECT_FALSE(MissingReported(art, 65));
  EXPECT_TRUE(MissingReported(art, 66));
  const editor::InkMask& a = art.ink[65 - 32];
  EXPECT_TRUE(a[0]);
  EXPECT_TRUE(a[1 * 7 + 1]);
  EXPECT_TRUE(a[10 * 7 + 6]);
  EXPECT_EQ(std::count(a.begin(), a.end(), true), 3);
}

TEST(FontArt, ReportsEveryMalformedBlockWithItsLine) {
  struct Case {
    const char* name;
    std::string text;
    std::string error;  // the start of the first error reported
  };
  const std::string full_block = kRows11;
  const Case kCases[] = {
      {"row too short", "65 A\n......\n" + full_block, "line 1: block has 0 of 11 rows"},
      {"foreign pixel", "65 A\n...x...\n" + full_block, "line 1: block has 0 of 11 rows"},
      {"block cut short by the next header", "65 A\n.......\n66 B\n" + full_block,
       "line 1: block has 1 of 11 rows"},
      {"block cut short by the end", "65 A\n.......\n.......", "line 1: block has 2 of 11 rows"},
      {"code below the font", "31 x\n" + full_block, "line 1: code 31 is outside 32..169"},
      {"code above the font", "170 x\n" + full_block, "line 1: code 170 is outside 32..169"},
      {"label of another code", "65 B\n" + full_block, "line 1: label B is not the character"},
      {"Czech label of another code", "129 Č\n" + full_block, "line 1: label Č is not"},
      {"no label", "65\n" + full_block, "line 1: expected a header"},
      {"no code", "A A\n" + full_block, "line 1: expected a header"},
      {"code drawn twice", "65 A\n" + full_block + "65 A\n" + full_block,
       "line 13: code drawn twice"},
  };
  for (const Case& c : kCases) {
    const std::vector<std::string> errors = OtherErrors(editor::ReadFontArt(c.text));
    ASSERT_FALSE(errors.empty()) << c.name;
    EXPECT_EQ(errors.front().rfind(c.error, 0), 0u) << c.name << ": " << errors.front();
  }
}

TEST(FontArt, WordLabelsNameNoCharacterAndAreAccepted) {
  const editor::FontArt art =
      editor::ReadFontArt("32 space\n" + std::string(kRows11) + "127 cursor\n" + kRows11);
  EXPECT_TRUE(OtherErrors(art).empty());
  EXPECT_TRUE(art.drawn[0]);
  EXPECT_TRUE(art.drawn[127 - 32]);
}

TEST(FontShading, ShadowStaysInsideTheCell) {
  // Ink in the last column and on the last row: no shadow may wrap onto the
  // next row or column.
  editor::InkMask ink{};
  ink[3 * 7 + 6] = true;   // (6, 3)
  ink[10 * 7 + 2] = true;  // (2, 10)
  const auto glyph = editor::ShadeGlyph(ink);
  std::vector<int> shadow;
  for (int i = 0; i < editor::kArtPixels; ++i) {
    if (glyph[i] == editor::kFontShadowColour) shadow.push_back(i);
  }
  EXPECT_EQ(shadow, (std::vector<int>{4 * 7 + 6, 10 * 7 + 3}));
  EXPECT_EQ(glyph[4 * 7 + 0], editor::kFontBackgroundColour);
}

}  // namespace
