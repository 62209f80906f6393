// LOAD (font, palette), SAVE and DOS.., in a fresh directory of their own.
#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "command_fixture.h"
#include "editor/resources/resources.h"
#include "editor/window_title.h"
#include "editor_run.h"
#include "font_imports/font_imports.h"
#include "tests/support/scratch_directory.h"

namespace commands_test {
namespace {

namespace fs = std::filesystem;

// The Load menu at (150, 20) and the "Really?" menu.
const std::string kLoadFontItem = Press(160, 37);
const std::string kLoadBitmapItem = Press(160, 49);
const std::string kLoadPaletteItem = Press(160, 61);
const std::string kYeah = "wait 300\n" + Press(180, 38);
const std::string kNnno = "wait 300\n" + Press(180, 50);
// The menu closes, clicks, and the command goes on.
const std::string kAnswered = "wait 500\n";

using test_files::Entries;
using test_files::ReadBytes;
using test_files::WriteBytes;

std::vector<std::uint8_t> PaletteBytes(int seed, std::size_t size = 768) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 5);
  return bytes;
}

// The editor's palette and the DAC both hold `palette`.
void ExpectPalette(const std::vector<std::uint8_t>& palette) {
  const auto& editor_palette = editor::Editor().palette;
  ASSERT_TRUE(std::equal(editor_palette.begin(), editor_palette.end(), palette.begin()));
  const auto& dac = pc::TheMachine().dac;
  for (int i = 0; i < 256; ++i) {
    for (int k = 0; k < 3; ++k) {
      ASSERT_EQ(dac.entries[i][k], palette[3 * i + k] >> 2) << i;
    }
  }
}

// Typing a name into a prompt that has just opened.
std::string TypeName(const std::string& name) {
  return "wait 300\n" + (name.empty() ? "" : "type " + name + "\n") + "key enter\nwait 2000\n";
}

class FileCommandTest : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    scratch_.Enter("glyphora-commands");
  }

  void TearDown() override { scratch_.Leave(); }

  bool MountSmallDisk(const std::string& name, const char* options) {
    return scratch_.MountSmallDisk(name, options);
  }
  static bool MakeReadOnly(const std::string& name) {
    return test_files::ScratchDirectory::MakeReadOnly(name);
  }

  static void LoadFont(const std::string& typed) {
    Play(std::string(kLoadFontItem) + kYeah + TypeName(typed));
  }
  static void LoadPalette(const std::string& typed) {
    Play(std::string(kLoadPaletteItem) + kYeah + TypeName(typed));
  }
  static void Save(const std::string& typed) { Play(TypeName(typed)); }

  test_files::ScratchDirectory scratch_;
};

// ---- LOAD > Font ----------------------------------------------------------------

TEST_F(FileCommandTest, LoadFontTakesAFontOfAnySizeAndKeepsTheCurrentCharacter) {
  struct Case {
    int width, height;
  };
  const Case cases[] = {{1, 1}, {7, 11}, {14, 17}, {3, 5}};
  for (const Case& test : cases) {
    SCOPED_TRACE(std::to_string(test.width) + " x " + std::to_string(test.height));
    UseFont(PatternFont(7, 11));
    MakeCurrentCharacter('p');
    editor::Editor().current_colour = 40;
    editor::Editor().font_file_name = {};
    const fonts::Font file = PatternFont(test.width, test.height, 9);
    WriteBytes("f.fon", file.bytes);
    LoadFont("f");
    ASSERT_EQ(RunCommand(editor::LoadMenu), Ending::kReturned);
    EXPECT_EQ(Edited().bytes, file.bytes);
    EXPECT_EQ(Undo().bytes, file.bytes);
    EXPECT_EQ(fonts::CurrentWidth(), test.width);
    EXPECT_EQ(fonts::CurrentHeight(), test.height);
    EXPECT_EQ(&fonts::CurrentFont(), &Edited());
    EXPECT_EQ(editor::Editor().current_character, 'p');
    EXPECT_EQ(editor::Editor().current_colour, 40);
    ExpectShowsFont(file, 'p');
    // Right after loading, UNDO changes nothing.
    editor::UndoLastChange();
    EXPECT_EQ(Edited().bytes, file.bytes);
  }
}

TEST_F(FileCommandTest, LoadFontCompletesTheNameAndTakesAnyExtension) {
  struct Case {
    const char* typed;
    const char* file;
  };
  const Case cases[] = {{"abc", "abc.fon"}, {"abc.fonts", "abc.fon"}, {"abc.xyz", "abc.xyz"}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.typed);
    editor::Editor().font_file_name = {};
    const fonts::Font file = PatternFont(5, 6);
    WriteBytes(test.file, file.bytes);
    LoadFont(test.typed);
    ASSERT_EQ(RunCommand(editor::LoadMenu), Ending::kReturned);
    EXPECT_EQ(Edited().bytes, file.bytes);
    EXPECT_EQ(fonts::TextToUtf8(editor::Editor().font_file_name), test.file);
    UseFont(PatternFont(7, 11));
  }
}

TEST_F(FileCommandTest, LoadFontFailuresShowTheirMessageAndLoseNothing) {
  struct Case {
    const char* typed;
    const char* message;
  };
  const Case cases[] = {
      {"missing", " File not found "}, {"nodir/x", " Path not found "},
      {"plain/x", " Path not found "}, {"wide", " Not a font file "},
      {"flat", " Not a font file "},   {"short", " Not a font file "},
      {"tiny", " Not a font file "},   {"folder", " DosError "},
      {"loop/x", " DosError "},
  };
  WriteBytes("plain", {1, 2, 3});
  WriteBytes("wide.fon", PatternFont(14, 17).bytes);
  fs::resize_file("wide.fon", fonts::FontBytes(14, 17) + 100);
  std::vector<std::uint8_t> wide = *ReadBytes("wide.fon");
  wide[0] = 15;  // one column too wide for the editor
  WriteBytes("wide.fon", wide);
  WriteBytes("flat.fon", {7, 0, 1, 2, 3});
  std::vector<std::uint8_t> short_font = PatternFont(7, 11).bytes;
  short_font.pop_back();
  WriteBytes("short.fon", short_font);
  WriteBytes("tiny.fon", {7});
  fs::create_directory("folder.fon");
  fs::create_directory_symlink("loop", "loop");

  for (const Case& test : cases) {
    SCOPED_TRACE(test.typed);
    UseFont(PatternFont(7, 11));
    Undo() = PatternFont(7, 11, 3);
    MakeCurrentCharacter('k');
    editor::Editor().font_file_name = {};
    const fonts::Font font = Edited(), undo = Undo();
    const auto before = Screen();
    LoadFont(test.typed);
    ASSERT_EQ(RunCommand(editor::LoadMenu), Ending::kInputExhausted);  // the message waits
    ExpectMessageShown(test.message, &before);
    EXPECT_EQ(Edited().bytes, font.bytes);
    EXPECT_EQ(Undo().bytes, undo.bytes);
    EXPECT_EQ(editor::Editor().current_character, 'k');
    EXPECT_EQ(fonts::CurrentWidth(), 7);
    EXPECT_TRUE(headless::ErrorReports().empty());
  }
}

// The 5 x 7 letter the import fixtures draw, '#' ink: rows of a small A.
constexpr std::array<const char*, 7> kLetterRows = {".###.", "#...#", "#...#", "#####",
                                                    "#...#", "#...#", "....."};

// A PSF2 of two 5 x 7 glyphs, the letter for "A" and its mirror image for "Č"
// (the Unicode table gives each its character).
std::vector<std::uint8_t> LetterPsf2() {
  std::vector<std::uint8_t> bytes;
  const auto le32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  for (std::uint32_t v : {0x864AB572u, 0u, 32u, 1u, 2u, 7u, 7u, 5u}) le32(v);
  for (bool mirrored : {false, true}) {
    for (const char* row : kLetterRows) {
      std::uint8_t bits = 0;
      for (int x = 0; x < 5; ++x) {
        if (row[mirrored ? 4 - x : x] == '#') bits |= static_cast<std::uint8_t>(0x80 >> x);
      }
      bytes.push_back(bits);
    }
  }
  for (const char* entry : {"A\xFF", "\xC4\x8C\xFF"}) {
    for (const char* c = entry; *c != 0; ++c) bytes.push_back(static_cast<std::uint8_t>(*c));
  }
  return bytes;
}

// The same letter's first six rows as a BDF: ascent 6, descent 1, the bitmap
// 5 x 6 from one row below the baseline, advance 6.
std::string LetterBdf() {
  std::string text =
      "STARTFONT 2.1\nFONT -test-letter-medium-r-normal--7-70-75-75-c-60-ISO10646-1\n"
      "SIZE 7 75 75\nFONTBOUNDINGBOX 5 6 0 -1\nSTARTPROPERTIES 4\nFONT_ASCENT 6\n"
      "FONT_DESCENT 1\nCHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\nENDPROPERTIES\n"
      "CHARS 1\nSTARTCHAR A\nENCODING 65\nSWIDTH 600 0\nDWIDTH 6 0\nBBX 5 6 0 -1\nBITMAP\n";
  for (int y = 0; y < 6; ++y) {
    unsigned bits = 0;
    for (int x = 0; x < 5; ++x) {
      if (kLetterRows[static_cast<std::size_t>(y)][x] == '#') bits |= 0x80u >> x;
    }
    const char hex[] = "0123456789ABCDEF";
    text += hex[bits >> 4];
    text += hex[bits & 15];
    text += '\n';
  }
  return text + "ENDCHAR\nENDFONT\n";
}

// The cell of a code drawn from the letter rows: ink 15, background 0; rows
// below the letter's 7 (or columns right of its 5) are background.
std::vector<std::uint8_t> LetterCell(int width, int height, int first_row, bool mirrored) {
  std::vector<std::uint8_t> cell(static_cast<std::size_t>(width * height), 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < 5 && x < width; ++x) {
      const int row = y - first_row;
      if (row < 0 || row >= 7) continue;
      if (kLetterRows[static_cast<std::size_t>(row)][mirrored ? 4 - x : x] == '#') {
        cell[static_cast<std::size_t>(y * width + x)] = 15;
      }
    }
  }
  return cell;
}

TEST_F(FileCommandTest, LoadFontImportsPsfAndBdfAndSavesUnderTheFonName) {
  struct Case {
    const char* file;
    const char* saved;
    int width, height, advance;
    int first_row;  // where the letter's top row lands: the BDF's is 5 above a baseline at 6
    bool has_czech;
  };
  WriteBytes("letter.psf", LetterPsf2());
  const std::string bdf = LetterBdf();
  WriteBytes("letter.bdf", {bdf.begin(), bdf.end()});
  const Case cases[] = {{"letter.psf", "letter.fon", 5, 7, 5, 0, true},
                        {"letter.bdf", "letter.fon", 5, 7, 6, 1, false}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.file);
    std::filesystem::remove("letter.fon");
    UseFont(PatternFont(7, 11));
    MakeCurrentCharacter('A');
    editor::Editor().font_file_name = {};
    LoadFont(test.file);
    Play("key escape\nwait 100\n");  // the import's summary in its box
    ASSERT_EQ(RunCommand(editor::LoadMenu), Ending::kReturned);
    ASSERT_EQ(fonts::FontWidth(Edited()), test.width);
    ASSERT_EQ(fonts::FontHeight(Edited()), test.height);
    const auto a = fonts::Glyph(std::as_const(Edited()), 'A');
    EXPECT_EQ(std::vector<std::uint8_t>(a.begin(), a.end()),
              LetterCell(test.width, test.height, test.first_row, false));
    const auto czech = fonts::Glyph(std::as_const(Edited()), 128);
    EXPECT_EQ(std::vector<std::uint8_t>(czech.begin(), czech.end()),
              test.has_czech ? LetterCell(test.width, test.height, 0, true)
                             : std::vector<std::uint8_t>(
                                   static_cast<std::size_t>(test.width * test.height), 0));
    EXPECT_EQ(fonts::AdvanceWidth(Edited(), 'A'), test.advance);
    ExpectShowsFont(Edited(), 'A');
    // SAVE offers NAME.fon and writes the font there, never over the source.
    EXPECT_EQ(fonts::TextToUtf8(editor::Editor().font_file_name), test.saved);
    Save("");
    ASSERT_EQ(RunCommand(editor::SaveCommand), Ending::kReturned);
    EXPECT_EQ(ReadBytes(test.saved), Edited().bytes);
  }
  EXPECT_EQ(ReadBytes("letter.psf"), LetterPsf2());
}

// A font of another program the import refuses: one too large for the cell
// says so, with what takes it on standard error; any other is not a font.
TEST_F(FileCommandTest, LoadFontOfAnotherProgramRefusedSaysWhyAndLosesNothing) {
  struct Case {
    const char* file;
    const char* message;
    const char* reason;  // on standard error
  };
  // One 8 x 18 glyph, for "A".
  std::vector<std::uint8_t> tall;
  for (std::uint32_t v : {0x864AB572u, 0u, 32u, 1u, 1u, 18u, 18u, 8u}) {
    for (int i = 0; i < 4; ++i) tall.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  tall.insert(tall.end(), 18, 0x3C);
  tall.insert(tall.end(), {'A', 0xFF});
  WriteBytes("tall.psf", tall);
  const std::vector<std::uint8_t> letter = LetterPsf2();
  WriteBytes("cut.psf", {letter.begin(), letter.begin() + 40});
  WriteBytes("empty.bdf", {});
  const Case cases[] = {
      {"tall.psf", " Font too large ",
       "glyphora: load tall.psf: its glyphs need a cell of 8 x 18 pixels, larger than 14 x 17; "
       "the editor cannot cut or shrink it: glyphkit import with --crop"},
      {"cut.psf", " Not a font file ", "glyphora: load cut.psf: "},
      {"empty.bdf", " Not a font file ", "glyphora: load empty.bdf: it is empty"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.file);
    UseFont(PatternFont(7, 11));
    const fonts::Font font = Edited();
    const auto before = Screen();
    LoadFont(test.file);
    ASSERT_EQ(RunCommand(editor::LoadMenu), Ending::kInputExhausted);  // the message waits
    ExpectMessageShown(test.message, &before);
    EXPECT_EQ(Edited().bytes, font.bytes);
    EXPECT_NE(headless::ErrorLines().find(test.reason), std::string::npos)
        << headless::ErrorLines();
    EXPECT_FALSE(fs::exists(font_imports::ImportedFontName(test.file)));
  }
}

TEST_F(FileCommandTest, LoadFontWithoutConfirmationAsksNothing) {
  WriteBytes("f.fon", PatternFont(3, 3).bytes);
  const fonts::Font font = Edited();
  const auto before = Screen();
  Play(std::string(kLoadFontItem) + kNnno + TypeName("f"));
  ASSERT_EQ(RunCommand(editor::LoadMenu), Ending::kReturned);
  EXPECT_EQ(Edited().bytes, font.bytes);
  EXPECT_EQ(editor::Editor().font_file_name.length, 0);
  EXPECT_TRUE(Screen() == before);
}

// LOAD > Bitmap asks "Really?" first, as LOAD > Font does.
TEST_F(FileCommandTest, LoadBitmapNotConfirmedAndAPressOutsideTheMenuDoNothing) {
  struct Case {
    std::string presses;
    int clicks;
  };
  const Case cases[] = {{kLoadBitmapItem + kNnno, 2}, {Press(100, 150), 1}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.presses);
    const fonts::Font font = Edited();
    const auto before = Screen();
    const int sounds = ClickSounds();
    Play(test.presses + "wait 1000\n");
    ASSERT_EQ(RunCommand(editor::LoadMenu), Ending::kReturned);
    EXPECT_EQ(Edited().bytes, font.bytes);
    EXPECT_EQ(ClickSounds(), sounds + test.clicks);
    EXPECT_EQ(&fonts::CurrentFont(), &Edited());
    EXPECT_TRUE(Screen() == before);
  }
}

// ---- LOAD > Palette ---------------------------------------------------------------

TEST_F(FileCommandTest, LoadPaletteReadsTheFirst768Bytes) {
  struct Case {
    const char* typed;
    const char* file;
    std::size_t size;
  };
  const Case cases[] = {{"p", "p.pal", 768}, {"q.pal", "q.pal", 768}, {"long", "long.pal", 1000}};
  int seed = 1;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.typed);
    const auto bytes = PaletteBytes(++seed, test.size);
    WriteBytes(test.file, bytes);
    LoadPalette(test.typed);
    ASSERT_EQ(RunCommand(editor::LoadMenu), Ending::kReturned);
    ExpectPalette({bytes.begin(), bytes.begin() + 768});
    // A later repaint programs the loaded palette.
    Repaint();
    ExpectPalette({bytes.begin(), bytes.begin() + 768});
  }
}

TEST_F(FileCommandTest, LoadPaletteFailuresShowTheirMessageAndKeepThePalette) {
  struct Case {
    const char* typed;
    const char* message;
  };
  const Case cases[] = {
      {"P.PAL", "Soubor není typu PAL"},
      {"p.txt", "Soubor není typu PAL"},
      {"short", "Soubor není typu PAL"},
      {"nodir/p", "Neplatná cesta"},
      {"plain/p", "Neplatná cesta"},
      {"none", "Soubor nenalezen"},
      {"folder", "DosError"},
      {"loop/p", "DosError"},
  };
  WriteBytes("P.PAL", PaletteBytes(7));
  WriteBytes("p.txt", PaletteBytes(7));
  WriteBytes("short.pal", PaletteBytes(7, 767));
  WriteBytes("plain", {1});
  fs::create_directory("folder.pal");
  fs::create_directory_symlink("loop", "loop");
  const auto palette = PaletteBytes(3);
  std::ranges::copy(palette, editor::Editor().palette.begin());
  Repaint();

  for (const Case& test : cases) {
    SCOPED_TRACE(test.typed);
    const auto before = Screen();
    LoadPalette(test.typed);
    ASSERT_EQ(RunCommand(editor::LoadMenu), Ending::kInputExhausted);
    ExpectMessageShown(test.message, &before);
    ExpectPalette(palette);
    EXPECT_TRUE(headless::ErrorReports().empty());
  }
}

TEST_F(FileCommandTest, LoadPaletteWithoutConfirmationKeepsThePalette) {
  WriteBytes("p.pal", PaletteBytes(9));
  const auto palette = PaletteBytes(3);
  std::ranges::copy(palette, editor::Editor().palette.begin());
  Repaint();
  Play(std::string(kLoadPaletteItem) + kNnno + TypeName("p"));
  ASSERT_EQ(RunCommand(editor::LoadMenu), Ending::kReturned);
  ExpectPalette(palette);
}

TEST_F(FileCommandTest, FilesThatAreOnlyReadOpenOnAReadOnlyDisk) {
  if (!MountSmallDisk("disk", "size=256k")) GTEST_SKIP() << "cannot mount: " << errno;
  const fonts::Font file = PatternFont(4, 4);
  WriteBytes("disk/f.fon", file.bytes);
  const auto palette = PaletteBytes(11);
  WriteBytes("disk/p.pal", palette);
  ASSERT_TRUE(MakeReadOnly("disk"));
  LoadFont("disk/f");
  ASSERT_EQ(RunCommand(editor::LoadMenu), Ending::kReturned);
  EXPECT_EQ(Edited().bytes, file.bytes);
  LoadPalette("disk/p");
  ASSERT_EQ(RunCommand(editor::LoadMenu), Ending::kReturned);
  ExpectPalette(palette);
}

// ---- SAVE -------------------------------------------------------------------------

TEST_F(FileCommandTest, SaveWritesTheWholeFontUnderTheCompletedName) {
  struct Case {
    int width, height;
    const char* typed;
    const char* file;
    std::size_t size;
  };
  const Case cases[] = {
      {7, 11, "out", "out.fon", 10'766},
      {14, 17, "big.fonts", "big.fon", 32'984},
      {1, 1, "x.abc", "x.abc", 278},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.typed);
    UseFont(PatternFont(test.width, test.height));
    editor::Editor().font_file_name = {};
    Save(test.typed);
    ASSERT_EQ(RunCommand(editor::SaveCommand), Ending::kReturned);
    const auto written = ReadBytes(test.file);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->size(), test.size);
    EXPECT_EQ(*written, Edited().bytes);
    EXPECT_EQ(fonts::TextToUtf8(editor::Editor().font_file_name), test.file);
  }
}

TEST_F(FileCommandTest, SaveOffersTheRememberedNameAndReplacesTheFile) {
  WriteBytes("kept.fon", {1, 2, 3, 4, 5});
  editor::Editor().font_file_name = fonts::MakeText("kept.fon");
  Play(TypeName("") + kYeah + kAnswered);  // the file is not the untitled font's own
  ASSERT_EQ(RunCommand(editor::SaveCommand), Ending::kReturned);
  EXPECT_EQ(ReadBytes("kept.fon"), Edited().bytes);
  EXPECT_EQ(Entries("."), std::vector<std::string>{"kept.fon"});
}

// SAVE over a file that is not the one the font was loaded from or saved to
// asks "Really?" first; the font's own file, a new name, a dangling link and
// a directory ask nothing.
TEST_F(FileCommandTest, SaveOverAnotherFileAsksFirst) {
  const std::vector<std::uint8_t> old_bytes = {1, 2, 3, 4, 5};
  struct Case {
    const char* what;
    const char* typed;
    const char* kept_name;  // the font's own file; empty: untitled
    bool kept_in_file;      // false: an import, not yet written under its name
    std::string answer;     // after the prompt
    bool asks, writes;
  };
  const Case cases[] = {
      {"another file, YEAH!!!", "other", "", true, kYeah, true, true},
      {"another file, NNNO...", "other", "", true, kNnno, true, false},
      {"another file, a press outside", "other", "", true, "wait 300\n" + Press(100, 150), true,
       false},
      {"another file, when the font has its own", "other", "own.fon", true, kNnno, true, false},
      {"the font's own file", "own", "own.fon", true, "", false, true},
      {"the font's own file through a link", "link", "own.fon", true, "", false, true},
      {"the name an import is kept under", "own", "own.fon", false, kNnno, true, false},
      {"a new name", "new", "own.fon", true, "", false, true},
      {"a dangling link", "dangling", "", true, "", false, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
    for (const char* name : {"other.fon", "own.fon"}) WriteBytes(name, old_bytes);
    fs::create_symlink("made.fon", "dangling.fon");
    fs::create_symlink("own.fon", "link.fon");
    auto& editor = editor::Editor();
    editor.kept_font_name = test.kept_name;
    editor::MarkEditedFontKept();
    if (!test.kept_in_file) editor.kept_font.clear();
    Edited().bytes[200] ^= 1;  // unsaved changes
    editor.font_file_name = {};
    const int sounds = ClickSounds();
    Play(TypeName(test.typed) + test.answer + kAnswered);
    ASSERT_EQ(RunCommand(editor::SaveCommand), Ending::kReturned);
    EXPECT_EQ(ClickSounds() - sounds, test.asks ? 1 : 0);
    const std::string typed = test.typed;
    const std::string file = typed == "dangling" ? "made.fon"
                             : typed == "link"   ? "own.fon"
                                                 : typed + ".fon";
    if (test.writes) {
      EXPECT_EQ(ReadBytes(file), Edited().bytes);
    } else {
      EXPECT_EQ(ReadBytes(file), old_bytes);
    }
    EXPECT_EQ(editor::EditedFontIsModified(), !test.writes);
    EXPECT_TRUE(headless::ErrorReports().empty());
  }
}

// The offered name goes as a whole: what is typed names another file, and
// the file of the offered name keeps every byte.
TEST_F(FileCommandTest, SaveUnderATypedNameLeavesTheOfferedFileAsItWas) {
  struct Case {
    const char* keys;
    const char* written;
  };
  const Case cases[] = {
      {"type copy2\n", "copy2.fon"},
      {"key backspace\nwait 50\ntype new\n", "new.fon"},
      {"type x\nwait 50\nkey backspace\nwait 50\ntype y.fon\n", "y.fon"},
  };
  const std::vector<std::uint8_t> original = {1, 2, 3, 4, 5};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.keys);
    std::filesystem::remove_all("h1font.fon");
    std::filesystem::remove_all(test.written);
    WriteBytes("h1font.fon", original);
    editor::Editor().font_file_name = fonts::MakeText("h1font.fon");
    Play(std::string("wait 300\n") + test.keys + "wait 50\nkey enter\nwait 2000\n");
    ASSERT_EQ(RunCommand(editor::SaveCommand), Ending::kReturned);
    EXPECT_EQ(ReadBytes("h1font.fon"), original);
    EXPECT_EQ(ReadBytes(test.written), Edited().bytes);
    EXPECT_EQ(fonts::TextToUtf8(editor::Editor().font_file_name), test.written);
    EXPECT_NE(editor::FontTitle().find(test.written), std::string::npos) << editor::FontTitle();
  }
}

TEST_F(FileCommandTest, LoadFontOfATypedNameLoadsThatFile) {
  const fonts::Font current = PatternFont(7, 11);
  const fonts::Font other = PatternFont(5, 6, 9);
  WriteBytes("current.fon", current.bytes);
  WriteBytes("other.fon", other.bytes);
  UseFont(current);
  editor::Editor().font_file_name = fonts::MakeText("current.fon");
  LoadFont("other");
  ASSERT_EQ(RunCommand(editor::LoadMenu), Ending::kReturned);
  EXPECT_EQ(Edited().bytes, other.bytes);
  EXPECT_EQ(fonts::TextToUtf8(editor::Editor().font_file_name), "other.fon");
}

TEST_F(FileCommandTest, SaveFailuresShowTheirMessageAndWriteNothing) {
  struct Case {
    const char* typed;
    const char* message;
  };
  const Case cases[] = {
      {"nodir/x", " Path not found "},
      {"plain/x", " Path not found "},
      {"folder", " DosError "},  // the target is a directory
      {"loop/x", " DosError "},
  };
  WriteBytes("plain", {1, 2, 3});
  fs::create_directory("folder.fon");
  fs::create_directory_symlink("loop", "loop");
  const auto entries = Entries(".");
  for (const Case& test : cases) {
    SCOPED_TRACE(test.typed);
    editor::Editor().font_file_name = {};
    const auto before = Screen();
    Save(test.typed);
    ASSERT_EQ(RunCommand(editor::SaveCommand), Ending::kInputExhausted);
    ExpectMessageShown(test.message, &before);
    EXPECT_EQ(Entries("."), entries);
    EXPECT_TRUE(fs::is_empty("folder.fon"));
    EXPECT_EQ(ReadBytes("plain"), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_TRUE(headless::ErrorReports().empty());
  }
}

TEST_F(FileCommandTest, SaveToAFullDiskKeepsTheOlderFile) {
  if (!MountSmallDisk("full", "size=64k")) GTEST_SKIP() << "cannot mount: " << errno;
  const std::vector<std::uint8_t> old_bytes(100, 42);
  WriteBytes("full/old.fon", old_bytes);
  {
    // Fill the disk to its last byte.
    std::ofstream filler("full/filler", std::ios::binary);
    const std::vector<char> block(1024, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
  }
  const auto entries = Entries("full");
  Play(TypeName("full/old") + kYeah + kAnswered);
  ASSERT_EQ(RunCommand(editor::SaveCommand), Ending::kInputExhausted);
  ExpectMessageShown(" DosError ");
  EXPECT_EQ(ReadBytes("full/old.fon"), old_bytes);
  EXPECT_EQ(Entries("full"), entries);
  EXPECT_TRUE(headless::ErrorReports().empty());
}

TEST_F(FileCommandTest, SaveToAReadOnlyDiskKeepsTheOlderFile) {
  if (!MountSmallDisk("locked", "size=256k")) GTEST_SKIP() << "cannot mount: " << errno;
  const std::vector<std::uint8_t> old_bytes(100, 42);
  WriteBytes("locked/old.fon", old_bytes);
  ASSERT_TRUE(MakeReadOnly("locked"));
  Play(TypeName("locked/old") + kYeah + kAnswered);
  ASSERT_EQ(RunCommand(editor::SaveCommand), Ending::kInputExhausted);
  ExpectMessageShown(" DosError ");
  EXPECT_EQ(ReadBytes("locked/old.fon"), old_bytes);
  EXPECT_EQ(Entries("locked"), std::vector<std::string>{"old.fon"});
}

// ---- DOS.. ------------------------------------------------------------------------

TEST_F(FileCommandTest, DosShellRunsTheInterpreterAndComesBackWithTheBanner) {
  auto& editor = editor::Editor();
  editor.current_character = 'x';
  editor.current_colour = 33;
  editor.font_file_name = fonts::MakeText("a.fon");
  Undo() = PatternFont(7, 11, 3);
  const fonts::Font font = Edited(), undo = Undo();
  Play("wait 500\n");
  ASSERT_EQ(RunCommand(editor::DosShell), Ending::kInputExhausted);  // the banner waits
  EXPECT_EQ(headless::ConsoleOutput(), "GLYPHORA ver.2.0\nType EXIT to return to glyphora...\n");
  EXPECT_EQ(headless::CommandInterpreterRuns(), 1);
  EXPECT_EQ(pc::TheMachine().mode, pc::kModeGraphics);
  ExpectMessageShown("GLYPHORA ver.2.0");
  EXPECT_EQ(editor.current_character, 65);
  EXPECT_EQ(editor.current_colour, 0);
  EXPECT_EQ(Edited().bytes, font.bytes);
  EXPECT_EQ(Undo().bytes, undo.bytes);
  EXPECT_EQ(fonts::TextToUtf8(editor.font_file_name), "a.fon");
}

TEST_F(FileCommandTest, DosShellBannerClosesOnAKeyOverTheRepaintedEditor) {
  Play("wait 10\nkey enter\nwait 100\n");
  ASSERT_EQ(RunCommand(editor::DosShell), Ending::kReturned);
  ExpectShowsFont(Edited(), 'A');
  EXPECT_EQ(&fonts::CurrentFont(), &Edited());
}

// ---- Through the whole program ----------------------------------------------

// Menu-bar cells.
const std::string kFontCell = Press(screen_places::kFontCell);
const std::string kSaveCell = Press(screen_places::kSaveCell);
const std::string kLoadCell = Press(screen_places::kLoadCell);
const std::string kDosCell = Press(screen_places::kDosCell);

TEST_F(FileCommandTest, ProgramResizesSavesAndLoadsBackAFont) {
  const std::string resize_and_save = editor_tests::kDismissBanner + kFontCell + "wait 300\n" +
                                      Press(180, 61) + kYeah + "wait 300\ntype 3\nkey enter\n" +
                                      "wait 100\ntype 4\nkey enter\nwait 300\n" + kSaveCell +
                                      TypeName("small");
  ASSERT_EQ(editor_tests::RunGlyphora(resize_and_save), std::nullopt);
  const auto saved = ReadBytes("small.fon");
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->size(), fonts::FontBytes(3, 4));
  EXPECT_EQ((*saved)[0], 3);
  EXPECT_EQ((*saved)[1], 4);
  const auto a = fonts::Glyph(editor::InterfaceFont(), 'A');
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ((*saved)[fonts::GlyphOffset('A', 3, 4) + 3 * r + c], a[7 * r + c]);
    }
  }

  // A new run starts at 7 x 11 and loads the small font back.
  const std::string load = editor_tests::kDismissBanner + kLoadCell + "wait 300\n" + kLoadFontItem +
                           kYeah + TypeName("small");
  ASSERT_EQ(editor_tests::RunGlyphora(load), std::nullopt);
  EXPECT_EQ(Edited().bytes, *saved);
  ExpectShowsFont(Edited(), 'A');
}

TEST_F(FileCommandTest, ProgramComesBackFromTheShellWithItsBanner) {
  // "-" from the table becomes current, then the shell; its banner waits at
  // the end.
  const std::string script =
      editor_tests::kDismissBanner + Press(10, 20) + "wait 200\n" + kDosCell + "wait 500\n";
  ASSERT_EQ(editor_tests::RunGlyphora(script), std::nullopt);
  EXPECT_EQ(headless::CommandInterpreterRuns(), 1);
  EXPECT_EQ(headless::ConsoleOutput(), "GLYPHORA ver.2.0\nType EXIT to return to glyphora...\n");
  EXPECT_EQ(editor::Editor().current_character, 65);
  ExpectMessageShown("GLYPHORA ver.2.0");
}

}  // namespace
}  // namespace commands_test
