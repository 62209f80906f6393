// Leaving glyphora's prompts with Escape or an empty name, and the window
// title, through whole runs in a directory of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editor/state.h"
#include "editor/window_title.h"
#include "editor_run.h"
#include "fonts/font.h"
#include "fonts/text.h"
#include "platform/headless/headless.h"
#include "tests/support/scratch_directory.h"

namespace editor_tests {
namespace {

using editor::Editor;

const std::string kSaveCell = CellPress(screen_places::kSaveCell);
const std::string kLoadCell = CellPress(screen_places::kLoadCell);
const std::string kFontCell = CellPress(screen_places::kFontCell);
const std::string kYeah = MenuItem(1);
const std::string kEscape = "wait 60\nkey escape\nwait 300\n";
const std::string kEnter = "wait 60\nkey enter\nwait 300\n";

std::string Backspaces(int count) {
  std::string steps;
  for (int i = 0; i < count; ++i) steps += "key backspace\nwait 60\n";
  return steps;
}

// Returns a copy, because the next run draws over the machine's video memory.
std::vector<std::uint8_t> Video() {
  const auto& video = pc::TheMachine().video;
  return {video.begin(), video.end()};
}

// A run in a directory as the first run left it: a file an earlier run saved
// is removed first, so that SAVE makes it again rather than asks before it
// replaces a file that is not the font's own.
std::optional<int> RunAfresh(const std::string& script, const char* saved) {
  std::filesystem::remove(saved);
  return RunGlyphora(script);
}

class Prompts : public ::testing::Test {
 protected:
  void SetUp() override { scratch_.Enter("glyphora-prompts"); }
  void TearDown() override { scratch_.Leave(); }
  test_files::ScratchDirectory scratch_;
};

// Saved as kept.fon, then one pixel painted: the remembered name, the title,
// the directory, the font and its undo copy as every cancelled prompt must
// leave them.
const std::string kKeptThenPainted =
    kDismissBanner + kSaveCell + "type kept\n" + kEnter + Press(203, 111) + Wait(100);

TEST_F(Prompts, EscapeAndAnEmptyNameChangeNothing) {
  struct Case {
    const char* what;
    std::string steps;
  } cases[] = {
      {"SAVE, Escape", kSaveCell + "type other\n" + kEscape},
      {"SAVE, emptied", kSaveCell + Backspaces(8) + kEnter},
      {"LOAD > Font, Escape", kLoadCell + MenuItem(1) + kYeah + "type x\n" + kEscape},
      {"LOAD > Font, emptied", kLoadCell + MenuItem(1) + kYeah + Backspaces(8) + kEnter},
      {"LOAD > Palette, Escape", kLoadCell + MenuItem(3) + kYeah + "type x\n" + kEscape},
      {"LOAD > Palette, empty", kLoadCell + MenuItem(3) + kYeah + kEnter},
      {"Resize, Escape at the width", kFontCell + MenuItem(3) + kYeah + "type 9\n" + kEscape},
      {"Resize, Escape at the height",
       kFontCell + MenuItem(3) + kYeah + "type 9\n" + kEnter + "type 9\n" + kEscape},
  };
  RunAfresh(kKeptThenPainted, "kept.fon");
  const auto font = Editor().edited_font.bytes;
  const auto undo = Editor().undo_copy.bytes;
  const auto screen = Video();
  const auto kept_file = test_files::ReadBytes("kept.fon");
  ASSERT_TRUE(kept_file.has_value());
  ASSERT_NE(*kept_file, font);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RunAfresh(kKeptThenPainted + c.steps, "kept.fon"), std::nullopt);
    EXPECT_EQ(test_files::Entries("."), std::vector<std::string>{"kept.fon"});
    EXPECT_EQ(test_files::ReadBytes("kept.fon"), kept_file);
    EXPECT_EQ(Editor().edited_font.bytes, font);
    EXPECT_EQ(Editor().undo_copy.bytes, undo);
    EXPECT_EQ(fonts::TextToUtf8(Editor().font_file_name), "kept.fon");
    EXPECT_EQ(Video(), screen);
    EXPECT_EQ(headless::WindowTitle(), "glyphora \u2014 kept.fon*");
  }
}

// Resize answered with Enter twice still keeps the size: an empty number is
// an answer there.
TEST_F(Prompts, EmptyResizeAnswersKeepTheSize) {
  RunGlyphora(kDismissBanner + kFontCell + MenuItem(3) + kYeah + kEnter + kEnter);
  EXPECT_EQ(fonts::FontWidth(Editor().edited_font), 7);
  EXPECT_EQ(Editor().undo_copy.bytes, Editor().edited_font.bytes);
}

TEST_F(Prompts, TheTryLineEndsWithEscapeAsWithEnter) {
  RunGlyphora(kDismissBanner + Wait(20));
  const auto start_screen = Video();
  const std::string try_line = kDismissBanner + kFontCell + MenuItem(6) + "type ab\n";
  RunGlyphora(try_line + Wait(100));
  ASSERT_NE(Video(), start_screen);
  EXPECT_EQ(RunGlyphora(try_line + kEscape), std::nullopt);
  EXPECT_EQ(Video(), start_screen);
}

// The title names the font and marks changes; during COPY it says what COPY
// waits for.
TEST_F(Prompts, TheWindowTitleFollowsTheFont) {
  const std::string start = kDismissBanner;
  RunGlyphora(start);
  EXPECT_EQ(headless::WindowTitle(), "glyphora \u2014 untitled");
  const std::string painted = start + Press(203, 111) + Wait(50);
  RunGlyphora(painted);
  EXPECT_EQ(headless::WindowTitle(), "glyphora \u2014 untitled*");
  const std::string saved = painted + kSaveCell + "type mine\n" + kEnter;
  RunAfresh(saved, "mine.fon");
  EXPECT_EQ(headless::WindowTitle(), "glyphora \u2014 mine.fon");
  RunAfresh(saved + Press(300, 5) + Wait(200), "mine.fon");
  EXPECT_EQ(headless::WindowTitle(), editor::kCopyWaitTitle);
  RunAfresh(saved + Press(300, 5) + Wait(200) + Press(125, 40) + Wait(200), "mine.fon");
  EXPECT_EQ(headless::WindowTitle(), "glyphora \u2014 mine.fon*");
  const std::string undone =
      saved + Press(screen_places::GridCell(0, 1)) + Wait(50) + CellPress(screen_places::kUndoCell);
  RunAfresh(undone, "mine.fon");  // painted and taken back: as saved again
  EXPECT_EQ(headless::WindowTitle(), "glyphora \u2014 mine.fon");

  RunGlyphora(start + kLoadCell + MenuItem(1) + kYeah + "type mine\n" + kEnter);
  EXPECT_EQ(headless::WindowTitle(), "glyphora \u2014 mine.fon");
}

}  // namespace
}  // namespace editor_tests
