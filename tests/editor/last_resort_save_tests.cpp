// The editors' save of last resort, called as the window PC calls it: the
// name it chooses, and that it writes only unsaved changes, never over a file.
#include <gtest/gtest.h>

#include <string>

#include "editor/last_resort_save.h"
#include "editor/state.h"
#include "fonts/font.h"
#include "platform/headless/headless.h"
#include "tests/support/scratch_directory.h"

namespace {

using test_files::Entries;
using test_files::ReadBytes;
using test_files::WriteBytes;

TEST(LastResortSave, Names) {
  struct Case {
    const char* kept;
    int attempt;
    const char* name;
  } cases[] = {
      {"", 0, "glyphora.fon.save"},       {"", 2, "glyphora.fon.save.2"},
      {"font.fon", 0, "font.fon.save"},   {"dir/x.fon", 1, "dir/x.fon.save.1"},
      {"/abs/y.abc", 0, "/abs/y.abc.save"},
  };
  for (const Case& c : cases) EXPECT_EQ(editor::LastResortName(c.kept, c.attempt), c.name) << c.kept;
}

class LastResortSaveRun : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_.Enter("last-resort");
    headless::Reset();
    editor::Editor() = editor::EditorState{};
    editor::Editor().edited_font = fonts::MakeFont(2, 3);
    editor::MarkEditedFontKept();
  }
  void TearDown() override { scratch_.Leave(); }
  test_files::ScratchDirectory scratch_;
};

TEST_F(LastResortSaveRun, WritesOnlyUnsavedChangesAndNeverOverAFile) {
  editor::SaveLastResort();
  EXPECT_TRUE(Entries(".").empty()) << "nothing was unsaved";
  EXPECT_EQ(headless::ErrorLines(), "");

  auto& editor = editor::Editor();
  editor.edited_font.bytes[140] = 77;
  editor.kept_font_name = "mine.fon";
  WriteBytes("mine.fon.save", {1, 2});
  editor::SaveLastResort();
  EXPECT_EQ(ReadBytes("mine.fon.save"), (std::vector<std::uint8_t>{1, 2}));
  EXPECT_EQ(ReadBytes("mine.fon.save.1"), editor.edited_font.bytes);
  EXPECT_EQ(headless::ErrorLines(), "glyphora: the unsaved font is saved in mine.fon.save.1\n");
  EXPECT_EQ(Entries("."), (std::vector<std::string>{"mine.fon.save", "mine.fon.save.1"}));
}

TEST_F(LastResortSaveRun, SaysWhyWhenNothingCanBeWritten) {
  editor::Editor().edited_font.bytes[140] = 77;
  editor::Editor().kept_font_name = "missing/dir/x.fon";
  editor::SaveLastResort();
  EXPECT_EQ(headless::ErrorLines(),
            "glyphora: the unsaved font could not be saved: No such file or directory\n");
}

}  // namespace
