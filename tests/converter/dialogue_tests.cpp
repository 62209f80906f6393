// The console dialogue: the name's extension rule, the output name, and every
// refusal with its exact transcript.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "converter/dialogue.h"
#include "converter_fixture.h"
#include "fonts/file_name.h"
#include "fonts/text.h"

namespace converter_tests {
namespace {

namespace fs = std::filesystem;

TEST(SheetName, CompletesCutsAndComparesTheExtensionExactly) {
  const std::string long_name(255, 'a');
  struct Case {
    std::string typed;
    bool accepted;
    std::string name_after;
  } cases[] = {
      {"sheet", true, "sheet.bmp"},
      {"sheet.bmp", true, "sheet.bmp"},
      {"sheet.bmpx", true, "sheet.bmp"},
      {"c:\\art\\sheet.bmp", true, "c:\\art\\sheet.bmp"},
      {"sheet.bm", false, "sheet.bm"},
      {"SHEET.BMP", false, "SHEET.BMP"},
      {"sheet.Bmp", false, "sheet.Bmp"},
      {"sheet.", false, "sheet."},
      // The first dot decides, even in a directory name.
      {"..\\sheet.bmp", false, "..\\s"},
      {"art.v2/sheet.bmp", false, "art.v2/"},
      // A full name has no room for the ".bmp".
      {long_name, false, long_name},
      {std::string(253, 'a'), false, std::string(253, 'a') + ".b"},
  };
  for (const Case& c : cases) {
    fonts::Text name = fonts::MakeText(c.typed);
    const fonts::Text bmp = fonts::MakeText("bmp");
    fonts::CompleteExtension(name, bmp);
    EXPECT_EQ(fonts::ExtensionIs(name, bmp), c.accepted) << c.typed;
    EXPECT_EQ(fonts::TextToUtf8(name), c.name_after) << c.typed;
  }
}

TEST(OutputName, ReplacesTheBmpWithFon) {
  struct Case {
    std::string sheet, font;
  } cases[] = {
      {"sheet.bmp", "sheet.fon"},
      {"c:\\art\\sheet.bmp", "c:\\art\\sheet.fon"},
      {"obrázky/šablona.bmp", "obrázky/šablona.fon"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fonts::TextToUtf8(glyphcut::OutputName(fonts::MakeText(c.sheet))), c.font);
  }
}

const std::string kGreeting =
    "GLYPHCUT v0.9  Makes the font from .BMP file\n\nType path and filename of .BMP file...\n";
const std::string kWidthQuestion = "\nType width of the font...\n";
const std::string kHeightQuestion = "\nType height of the font...\n";

class DialogueTest : public ConverterTest {
 protected:
  bool AnyFontWritten() {
    for (const auto& entry : fs::recursive_directory_iterator(directory_)) {
      if (entry.path().extension() == ".fon") return true;
    }
    return false;
  }
};

TEST_F(DialogueTest, EachRefusalWritesItsLineAndEndsWithExitCodeOne) {
  WriteSheet("sheet.bmp");
  fs::create_directory("empty");
  WriteBytes("plain", {1, 2, 3});
  ASSERT_EQ(::symlink("loop", "loop"), 0);
  struct Case {
    std::string script;
    std::string transcript;  // after the greeting
  } cases[] = {
      {"line SHEET.BMP\n", "This isn't a .BMP file !\n"},
      {"line SHEET.PNG\n", "This isn't a .BMP file !\n"},
      {"line sheet.jpg\n", "This isn't a .BMP file !\n"},
      {"line sheet.bm\n", "This isn't a .BMP file !\n"},
      {"line nosuch\n", "File not found.\n"},
      {"line empty/sheet.bmp\n", "File not found.\n"},
      {"line nodir/sheet.bmp\n", "Path not found.\n"},
      {"line plain/x.bmp\n", "Path not found.\n"},
      // A search that fails otherwise (too many levels of symbolic links).
      {"line loop/sheet.bmp\n", "DosError No. 40\n"},
      {"line sheet\nline 0\n", kWidthQuestion + "Width may be value of 1..14 .\n"},
      {"line sheet\nline 15\n", kWidthQuestion + "Width may be value of 1..14 .\n"},
      // The whole number is tested, not its low byte (270 would pass as 14).
      {"line sheet\nline 270\n", kWidthQuestion + "Width may be value of 1..14 .\n"},
      {"line sheet\nline -1\n", kWidthQuestion + "Width may be value of 1..14 .\n"},
      {"line sheet\nline 8\nline 0\n",
       kWidthQuestion + kHeightQuestion + "Height may be value of 1..17 .\n"},
      {"line sheet\nline 8\nline 18\n",
       kWidthQuestion + kHeightQuestion + "Height may be value of 1..17 .\n"},
      {"line sheet\nline 8\nline 273\n",
       kWidthQuestion + kHeightQuestion + "Height may be value of 1..17 .\n"},
  };
  for (const Case& c : cases) {
    const RunResult run = RunGlyphcut(c.script + "wait 10\n");
    EXPECT_EQ(run.exit_code, 1) << c.script;
    EXPECT_EQ(run.console, kGreeting + c.transcript) << c.script;
    EXPECT_EQ(run.errors, "") << c.script;
    EXPECT_FALSE(AnyFontWritten()) << c.script;
  }
}

TEST_F(DialogueTest, ANumberAnswerThatIsNotAWholeNumberIsARunTimeError) {
  WriteSheet("sheet.bmp");
  for (const std::string script : {"line sheet\nline 8x\n", "line sheet\nline 8\nline ten\n"}) {
    const RunResult run = RunGlyphcut(script + "wait 10\n");
    EXPECT_EQ(run.exit_code, 106) << script;
    EXPECT_NE(run.errors.find("Runtime error 106"), std::string::npos) << run.errors;
    EXPECT_FALSE(AnyFontWritten());
  }
}

TEST_F(DialogueTest, BlanksAndEmptyLinesBeforeANumberAreSkipped) {
  WriteSheet("sheet.bmp");
  const RunResult run =
      RunGlyphcut("line sheet\nline\nline   8  rest\nline \t10\n" +
                  std::string("wait 100\nkey enter\nwait 100\nkey 32\nwait 10\n"));
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.console, kGreeting + kWidthQuestion + kHeightQuestion);
  EXPECT_EQ(fs::file_size("sheet.fon"), 11'180u);
}

}  // namespace
}  // namespace converter_tests
