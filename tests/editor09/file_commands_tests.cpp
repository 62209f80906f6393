// LOAD and SAVE under typed names, the sheet view, the messages and DOS..
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "editor09/commands.h"
#include "glyphora09_run.h"
#include "tests/editor/command_fixture.h"

namespace glyphora09_tests {
namespace {

const std::string kLoad = Wait(10) + kLoadCell + kYeah;
const std::string kSave = Wait(10) + kSaveCell;

const std::vector<std::string> kDataFilesOnly = {"glyphora.dat", "glyphora.pal"};

// The virtual time of a script's last step.
std::uint64_t EndOf(const std::string& script) {
  return glyphplay::ParseScript(script).steps.back().time_ms;
}

// A message box of glyphora09 for `label`: (label length + 1) * 7 + 8 wide,
// a border of 20 three pixels thick, the label and the cursor glyph after it.
void ExpectMessage(const fonts::Text& label) {
  const int w = (label.length + 1) * 7 + 8, x = (320 - w) / 2;
  EXPECT_EQ(PixelAt(x, 50), 20);
  EXPECT_EQ(PixelAt(x + 2, 52), 20);
  EXPECT_EQ(PixelAt(x + w - 1, 68), 20);
  EXPECT_EQ(PixelAt(x + 3, 53), 64);
  fonts::Text shown = label;
  fonts::AppendText(shown, fonts::MakeText("\x7f"));
  EXPECT_TRUE(ShowsText(x + 5, 55, shown)) << "the message is not " << fonts::TextToUtf8(label);
}

fonts::Text Marked(const std::string& utf8) {
  return fonts::MakeText("\x7f" + utf8);
}

using FileCommands = Glyphora09Test;

TEST(CompleteFileName, CompletesCutsAndTellsABitmapName) {
  struct Case {
    const char* typed;
    const char* name;
    bool bitmap;
  };
  const Case cases[] = {
      {"font", "font.fon", false},
      {"font.fonts", "font.fon", false},
      {"sample.bmp", "sample.bmp", true},
      {"sample.BMP", "sample.BMP", false},
      {"", ".fon", false},
      {"x.bm", "x.bm", false},
      {"x.bmpx", "x.bmp", true},
      {"x.", "x.", false},
      {"..\\pal\\x", "..\\p", false},
      {"dir.d/name.bmp", "dir.d/n", false},
  };
  for (const Case& test : cases) {
    fonts::Text name = fonts::MakeText(test.typed);
    glyphora09::CompleteFileName(name);
    EXPECT_EQ(glyphora09::IsBitmapName(name), test.bitmap) << test.typed;
    EXPECT_EQ(fonts::TextToUtf8(name), test.name) << test.typed;
  }
}

TEST_F(FileCommands, SaveWritesTheFontUnderTheNormalisedName) {
  struct Case {
    const char* typed;
    const char* file;
  };
  const Case cases[] = {
      {"font", "font.fon"},
      {"font.fonts", "font.fon"},
      {"sample.BMP", "sample.BMP"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.typed);
    EXPECT_EQ(Run(kSave + TypeLine(test.typed) + Wait(50)), std::nullopt);
    EXPECT_EQ(ReadBytes(test.file), Edited().bytes);
    EXPECT_EQ(Edited().bytes.size(), 10'766u);
    EXPECT_TRUE(headless::Tones().empty());
    fs::remove(test.file);
    EXPECT_EQ(Entries("."), kDataFilesOnly);
  }
}

// A bitmap name shows the whole font as a sheet, 20 glyphs a row, for three
// seconds and writes nothing; then the editor with character 65 and colour 0.
TEST_F(FileCommands, SaveUnderABitmapNameShowsTheSheetForThreeSeconds) {
  const std::string choose_b_and_9 = Wait(10) + Press(125, 40) + Wait(20) + Press(282, 107);
  const std::string save = choose_b_and_9 + Wait(20) + kSaveCell + TypeLine("sample.bmp");
  EXPECT_EQ(Run(save), std::nullopt);  // the steps end during the view
  const fonts::Font& font = Edited();
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    const int n = code - fonts::kFirstCode, x = 7 * (n % 20), y = 11 * (n / 20);
    const auto glyph = fonts::Glyph(font, code);
    for (int r = 0; r < 11; ++r) {
      for (int c = 0; c < 7; ++c) ASSERT_EQ(PixelAt(x + c, y + r), glyph[7 * r + c]) << code;
    }
  }
  EXPECT_EQ(PixelAt(300, 150), fonts::BackgroundColour(font));
  EXPECT_EQ(editor::Editor().current_character, 'B');

  EXPECT_EQ(Run(save + Wait(10)), std::nullopt);
  const std::uint64_t enter = EndOf(save);
  EXPECT_GE(headless::NowMs(), enter + 3000);
  EXPECT_LE(headless::NowMs(), enter + 3010);
  EXPECT_EQ(editor::Editor().current_character, 65);
  EXPECT_EQ(editor::Editor().current_colour, 0);
  EXPECT_TRUE(ShowsText(249, 1, "QUIT"));
  EXPECT_EQ(Entries("."), kDataFilesOnly);
}

TEST_F(FileCommands, LoadTakesAFontOfAnySizeWhateverItsExtension) {
  const fonts::Font font = commands_test::PatternFont(3, 5, 9);
  WriteBytes("small.fon", font.bytes);
  WriteBytes("other.bmp", font.bytes);
  for (const char* typed : {"small", "other.bmp"}) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(
        Run(Wait(10) + Press(125, 40) + Wait(20) + kLoadCell + kYeah + TypeLine(typed) + Wait(50)),
        std::nullopt);
    EXPECT_EQ(Edited().bytes, font.bytes);
    EXPECT_EQ(Undo().bytes, font.bytes);
    EXPECT_EQ(editor::Editor().interface_font.bytes, editor::InterfaceFont().bytes);
    EXPECT_EQ(editor::Editor().current_character, 'B');
    commands_test::ExpectShowsFont(font, 'B');
    EXPECT_TRUE(pc::PointerShown(pc::TheMachine().mouse));
  }
}

// Every failure is a message; the edited font stays and nothing is written.
TEST_F(FileCommands, FailuresShowTheirMessageAndChangeNothing) {
  std::vector<std::uint8_t> not_a_font = glyphora09::BuiltDataFile();
  not_a_font[0] = 20;
  WriteBytes("wide.fon", not_a_font);
  WriteBytes("short.fon", std::vector<std::uint8_t>(100, 7));
  fs::create_directory("folder.fon");
  struct Case {
    std::string script;
    fonts::Text message;
  };
  const Case cases[] = {
      {kLoad + TypeLine("nofile"), Marked(" File not found ")},
      {kLoad + TypeLine("nodir/x"), Marked(" Path not found ")},
      {kLoad + TypeLine("wide"), Marked(" Not a font file ")},
      {kLoad + TypeLine("short"), Marked(" Not a font file ")},
      {kLoad + TypeLine("folder"), Marked(" DosError ")},
      {kSave + TypeLine("nodir/x"), Marked(" Path not found ")},
      {kSave + TypeLine("folder"), fonts::MakeText("DosError")},
  };
  const std::vector<std::string> entries = Entries(".");
  for (const Case& test : cases) {
    SCOPED_TRACE(fonts::TextToUtf8(test.message));
    EXPECT_EQ(Run(test.script + Wait(50)), std::nullopt);  // the message waits for Enter
    ExpectMessage(test.message);
    EXPECT_EQ(Edited().bytes, editor::InterfaceFont().bytes);
    EXPECT_EQ(Undo().bytes, editor::InterfaceFont().bytes);
    EXPECT_EQ(Entries("."), entries);
    EXPECT_TRUE(fs::is_directory("folder.fon"));
    EXPECT_TRUE(headless::ErrorReports().empty());
  }
}

// SAVE over a file that is not the font's own asks with the confirmation
// box; the file the font was loaded from is saved without a question.
TEST_F(FileCommands, SaveOverAnotherFileAsksFirst) {
  const fonts::Font own = commands_test::PatternFont(7, 11, 9);
  const std::vector<std::uint8_t> old_bytes = {1, 2, 3};
  // The loaded font with its first row's pixel painted in colour 0.
  const std::string loaded_and_painted =
      kLoad + TypeLine("own") + Wait(100) + Press(203, 111) + Wait(50);
  struct Case {
    const char* what;
    std::string script;
    const char* file;
    bool writes;
  };
  const Case cases[] = {
      {"another file, YEAH!!!", kSave + TypeLine("other") + kYeah, "other.fon", true},
      {"another file, NNNO...", kSave + TypeLine("other") + kNnno, "other.fon", false},
      {"another file, after a load", loaded_and_painted + kSave + TypeLine("other") + kNnno,
       "other.fon", false},
      {"the font's own file", loaded_and_painted + kSave + TypeLine("own"), "own.fon", true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    WriteBytes("other.fon", old_bytes);
    WriteBytes("own.fon", own.bytes);
    const std::vector<std::uint8_t> before = *ReadBytes(test.file);
    EXPECT_EQ(Run(test.script + Wait(300)), std::nullopt);
    ASSERT_NE(Edited().bytes, before);
    EXPECT_EQ(ReadBytes(test.file), test.writes ? Edited().bytes : before);
    EXPECT_EQ(Entries("."),
              (std::vector<std::string>{"glyphora.dat", "glyphora.pal", "other.fon", "own.fon"}));
  }
}

TEST_F(FileCommands, SaveToAReadOnlyDiskKeepsTheOlderFile) {
  if (!scratch_.MountSmallDisk("locked", "size=256k")) GTEST_SKIP() << "cannot mount: " << errno;
  const std::vector<std::uint8_t> old_bytes(100, 42);
  WriteBytes("locked/old.fon", old_bytes);
  ASSERT_TRUE(test_files::ScratchDirectory::MakeReadOnly("locked"));
  EXPECT_EQ(Run(kSave + TypeLine("locked/old") + kYeah + Wait(50)), std::nullopt);
  ExpectMessage(fonts::MakeText("DosError"));
  EXPECT_EQ(ReadBytes("locked/old.fon"), old_bytes);
  EXPECT_EQ(Entries("locked"), std::vector<std::string>{"old.fon"});
}

// Presses and other keys leave the message; Enter puts the screen back.
TEST_F(FileCommands, OnlyEnterClosesAMessage) {
  EXPECT_EQ(Run(Wait(10)), std::nullopt);
  const auto start_screen = Video();
  const std::string message = kLoad + TypeLine("nofile") + Wait(50);
  const std::string presses = Press(160, 58) + Wait(50) + Press(10, 10, 200) + Wait(50) +
                              Press(260, 5) + Wait(50) + "type ab\nkey escape\n" + Wait(100);
  EXPECT_EQ(Run(message + presses), std::nullopt);
  ExpectMessage(Marked(" File not found "));
  EXPECT_EQ(Run(message + presses + "key enter\n" + Wait(50)), std::nullopt);
  EXPECT_TRUE(Video() == start_screen);
  EXPECT_TRUE(pc::PointerShown(pc::TheMachine().mouse));
}

// The shell's lines on the console, and no banner box when the editor is back.
// The interpreter has the mouse while it runs: the editor comes back with the
// button up, so the press that started DOS.. runs it once.
TEST_F(FileCommands, DosShellComesBackWithoutABannerBox) {
  EXPECT_EQ(Run(Wait(10)), std::nullopt);
  const auto start_screen = Video();
  EXPECT_EQ(Run(Wait(10) + Press(125, 40) + Wait(20) + Press(300, 53) + Wait(50)), std::nullopt);
  EXPECT_EQ(headless::ConsoleOutput(), std::string(glyphora09::kBanner) + "\n" +
                                           std::string(glyphora09::kBanner) +
                                           "\nType EXIT to return to glyphora...\n");
  EXPECT_EQ(headless::CommandInterpreterRuns(), 1);
  EXPECT_EQ(editor::Editor().current_character, 65);
  EXPECT_TRUE(Video() == start_screen);
  EXPECT_TRUE(headless::Tones().empty());
}

}  // namespace
}  // namespace glyphora09_tests
