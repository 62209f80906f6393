// The editors' save of last resort, called as the window PC calls it: the
// name it chooses, and that it writes only unsaved changes, never over a file.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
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

// The attempt number is appended only from 1 on, an empty kept name becomes glyphora.fon, and the
// directory part of the name stays in place.
TEST(LastResortSave, Names) {
  struct Case {
    const char* kept;
    int attempt;
    const char* name;
  } cases[] = {
      {"", 0, "glyphora.fon.save"},         {"", 2, "glyphora.fon.save.2"},
      {"font.fon", 0, "font.fon.save"},     {"dir/x.fon", 1, "dir/x.fon.save.1"},
      {"/abs/y.abc", 0, "/abs/y.abc.save"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(editor::LastResortName(c.kept, c.attempt), c.name) << c.kept;
}

class LastResortSaveRun : public ::testing::Test {
 protected:
  // The editor state is global, so it is replaced before each test. Marking the new font as kept
  // comes last, since it makes this font the one that later changes are measured against: a test
  // starts with nothing unsaved.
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
  // One changed byte is enough to make the font count as unsaved.
  editor.edited_font.bytes[140] = 77;
  editor.kept_font_name = "mine.fon";
  // Takes the name of attempt 0, so the save has to move on to attempt 1.
  WriteBytes("mine.fon.save", {1, 2});
  editor::SaveLastResort();
  EXPECT_EQ(ReadBytes("mine.fon.save"), (std::vector<std::uint8_t>{1, 2}));
  EXPECT_EQ(ReadBytes("mine.fon.save.1"), editor.edited_font.bytes);
  // The whole text is compared, so this also shows that the first call, with nothing to save,
  // printed no line.
  EXPECT_EQ(headless::ErrorLines(), "glyphora: the unsaved font is saved in mine.fon.save.1\n");
  EXPECT_EQ(Entries("."), (std::vector<std::string>{"mine.fon.save", "mine.fon.save.1"}));
}

// Where the font goes when the places before fail: the font's directory
// read-only, full or missing, every name there taken; the state directory a
// file; the starting directory gone.
class LastResortPlaces : public LastResortSaveRun {
 protected:
  // The base class must run first: it enters the scratch directory, where the relative paths below
  // belong, and marks the font as kept. The changed byte at the end then makes it unsaved. The
  // directory is left again after the install so that the starting directory differs from the
  // current one.
  void SetUp() override {
    LastResortSaveRun::SetUp();
    std::filesystem::create_directories("start");
    std::filesystem::create_directories("tmp");
    std::filesystem::current_path("start");
    editor::InstallLastResortSave();  // the starting directory is "start"
    std::filesystem::current_path("..");
    ::setenv("XDG_STATE_HOME", (scratch_.path() + "/state").c_str(), 1);
    ::setenv("TMPDIR", (scratch_.path() + "/tmp").c_str(), 1);
    editor::Editor().edited_font.bytes[140] = 77;
  }
  // Environment variables belong to the whole process, so they would otherwise reach the tests
  // that run later.
  void TearDown() override {
    ::unsetenv("XDG_STATE_HOME");
    ::unsetenv("TMPDIR");
    LastResortSaveRun::TearDown();
  }
  // The one file SaveLastResort wrote, found under `directory`; it must hold
  // the font and the line must name it.
  void ExpectSavedUnder(const std::string& directory, const std::string& name_start) {
    std::vector<std::string> written;
    // The search goes into subdirectories because the temporary place has a directory name that
    // the test cannot know beforehand. The directory must be given as the full path, since the
    // paths found begin with it and are compared with the printed line.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
      const std::string name = entry.path().filename().string();
      if (entry.is_regular_file() && name.starts_with(name_start)) {
        written.push_back(entry.path().string());
      }
    }
    // An ASSERT, because the lines below read written[0].
    ASSERT_EQ(written.size(), 1u) << directory;
    EXPECT_EQ(ReadBytes(written[0]), editor::Editor().edited_font.bytes);
    EXPECT_EQ(headless::ErrorLines(),
              "glyphora: the unsaved font is saved in " + written[0] + "\n");
  }
};

TEST_F(LastResortPlaces, BesideTheFontWhenEveryCountedNameIsTaken) {
  editor::Editor().kept_font_name = "x.fon";
  WriteBytes("x.fon.save", {1});
  // Together with the plain x.fon.save this takes 1000 names, attempts 0 to 999.
  for (int i = 1; i <= 999; ++i) WriteBytes("x.fon.save." + std::to_string(i), {1});
  editor::SaveLastResort();
  std::vector<std::string> names = Entries(".");
  ASSERT_EQ(names.size(), 1000u + 3u);  // start/, tmp/, the 1000 taken and one more
  // The 15 characters after the last dot tell the stamped name from taken ones such as
  // x.fon.save.2 or x.fon.save.250, which have at most three there. The 2 is the first digit of
  // the year.
  const auto stamped = std::ranges::find_if(names, [](const std::string& name) {
    return name.starts_with("x.fon.save.2") &&
           name.size() == std::string("x.fon.save.").size() + 15;
  });
  ASSERT_NE(stamped, names.end()) << "a name with the date and time";
  EXPECT_EQ(ReadBytes(*stamped), editor::Editor().edited_font.bytes);
  EXPECT_EQ(headless::ErrorLines(), "glyphora: the unsaved font is saved in " + *stamped + "\n");
  EXPECT_EQ(ReadBytes("x.fon.save.999"), (std::vector<std::uint8_t>{1}));
}

TEST_F(LastResortPlaces, ThePlacesInTurnTheStartingDirectoryOnceOnly) {
  const std::string start = scratch_.path() + "/start";
  const auto names = [](const std::vector<editor::LastResortPlace>& places) {
    std::vector<std::string> out;
    for (const auto& place : places) out.push_back(place.name);
    return out;
  };
  const std::string state = scratch_.path() + "/state/glyphora/";
  EXPECT_EQ(names(editor::LastResortPlaces("fonts/x.fon", start)),
            (std::vector<std::string>{"fonts/x.fon", state + "x.fon", start + "/x.fon"}));
  EXPECT_EQ(
      names(editor::LastResortPlaces("", start)),
      (std::vector<std::string>{"glyphora.fon", state + "glyphora.fon", start + "/glyphora.fon"}));
  // Here the font's own directory is the starting directory, so the third place would repeat the
  // first and is left out.
  EXPECT_EQ(names(editor::LastResortPlaces(start + "/x.fon", start)),
            (std::vector<std::string>{start + "/x.fon", state + "x.fon"}));
  ::unsetenv("XDG_STATE_HOME");
  // The value is copied into a string before HOME is set, as setenv may invalidate the pointer
  // that getenv returned.
  const char* home = std::getenv("HOME");
  const std::string old_home = home != nullptr ? home : "";
  ::setenv("HOME", "/home/someone", 1);
  // Without XDG_STATE_HOME the state directory falls back to .local/state under HOME.
  EXPECT_EQ(names(editor::LastResortPlaces("x.fon", start))[1],
            "/home/someone/.local/state/glyphora/x.fon");
  ::setenv("HOME", old_home.c_str(), 1);
}

TEST_F(LastResortPlaces, InTheStateDirectoryWhenTheFontsDirectoryTakesNoFile) {
  struct Case {
    const char* what;
    const char* disk_options;  // a disk mounted at "fonts"; none: no such directory
    bool read_only;
  } cases[] = {
      {"missing", nullptr, false},
      {"read-only", "size=64k", true},
      {"full", "size=64k,nr_inodes=2", false},
  };
  // The case without a disk comes first, before anything has been mounted at "fonts". Mounting
  // needs rights that the test may lack, and then the test is skipped instead of failing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.disk_options != nullptr) {
      if (!scratch_.MountSmallDisk("fonts", c.disk_options)) GTEST_SKIP() << "cannot mount";
      if (c.read_only && !test_files::ScratchDirectory::MakeReadOnly("fonts")) GTEST_SKIP();
      // The disk has two inodes and its root directory uses one, so this file takes the other and
      // no new file can be created.
      if (!c.read_only) WriteBytes("fonts/filler", {1});  // the last inode
    }
    editor::Editor().kept_font_name = "fonts/x.fon";
    editor::SaveLastResort();
    ExpectSavedUnder(scratch_.path() + "/state/glyphora", "x.fon.save");
    // Each pass must start clean: ExpectSavedUnder wants exactly one file and one printed line,
    // and the mount point has to be free for the next disk.
    std::filesystem::remove_all(scratch_.path() + "/state");
    headless::Reset();
    if (c.disk_options != nullptr) ::umount2((scratch_.path() + "/fonts").c_str(), MNT_DETACH);
  }
}

TEST_F(LastResortPlaces, InTheStartingDirectoryThenAPrivateTemporaryOne) {
  editor::Editor().kept_font_name = "missing/x.fon";
  WriteBytes("state", {1});  // no directory can be made under it
  editor::SaveLastResort();
  ExpectSavedUnder(scratch_.path() + "/start", "x.fon.save");

  headless::Reset();
  // Removes the third place together with the file saved there, which leaves only the temporary
  // directory.
  std::filesystem::remove_all("start");
  editor::SaveLastResort();
  ExpectSavedUnder(scratch_.path() + "/tmp", "x.fon.save");
  const std::vector<std::string> made = Entries("tmp");
  ASSERT_EQ(made.size(), 1u);
  EXPECT_TRUE(made[0].starts_with("glyphora-"));
  struct stat info {};
  ASSERT_EQ(::stat(("tmp/" + made[0]).c_str(), &info), 0);
  // The mask keeps the permission bits and drops the file type; 0700 gives access to the owner
  // alone.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(LastResortPlaces, SaysWhyOnlyWhenEveryPlaceFails) {
  // Every place is blocked in its own way: a missing font directory, a file in place of the state
  // directory, a removed starting directory and a TMPDIR that does not exist.
  editor::Editor().kept_font_name = "missing/dir/x.fon";
  WriteBytes("state", {1});
  std::filesystem::remove_all("start");
  ::setenv("TMPDIR", (scratch_.path() + "/no/such").c_str(), 1);
  editor::SaveLastResort();
  EXPECT_EQ(headless::ErrorLines(),
            "glyphora: the unsaved font could not be saved: No such file or directory\n");
}

}  // namespace
