// Reading the glyph sheet through its headers: the colour table, the pixel
// offset, the row order, the refusal of files that are no glyph sheet, and the
// run-time errors of files that cannot be read.
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>

#include "converter/glyph_slicing.h"
#include "converter/sheet_file.h"
#include "converter_fixture.h"
#include "editor/resources/resources.h"
#include "pictures/indexed_image.h"
#include "platform/devices.h"
#include "platform/headless/headless.h"
#include "platform/pc.h"

namespace converter_tests {
namespace {

namespace fs = std::filesystem;

using glyphcut::ReadSheetFile;

// A whole run that cuts sheet.bmp at 8 x 10; the font's bytes, if written.
std::optional<std::vector<std::uint8_t>> ConvertSheet() {
  const RunResult run = RunGlyphcut(AnswersScript("sheet", 8, 10));
  EXPECT_EQ(run.exit_code, 0) << run.console << run.errors;
  return ReadBytes("sheet.fon");
}

using BmpSheetTest = ConverterTest;

TEST_F(BmpSheetTest, TheColourTableBecomesRedGreenBlueAndTheDacShowsItDividedByFour) {
  BmpOptions options;
  options.colour_table[5] = {10, 20, 30, 0};
  WriteSheet("sheet.bmp", options);
  const glyphcut::SheetRead read = ReadSheetFile("sheet.bmp");
  ASSERT_EQ(faults::TextOf(read.fault), "");
  ASSERT_EQ(read.value.colours.size(), 256u);
  for (int i = 0; i < 256; ++i) {
    const BgrEntry& entry = options.colour_table[i];
    ASSERT_EQ(read.value.colours[i], (pictures::Colour{entry.red, entry.green, entry.blue})) << i;
  }

  ConvertSheet();
  const auto& dac = pc::TheMachine().dac;
  EXPECT_EQ(dac.entries[5], (std::array<std::uint8_t, 3>{7, 5, 2}));
  for (int i = 0; i < 256; ++i) {
    ASSERT_EQ(dac.entries[i][0], options.colour_table[i].red >> 2) << i;
    ASSERT_EQ(dac.entries[i][2], options.colour_table[i].blue >> 2) << i;
  }
}

TEST_F(BmpSheetTest, AShortColourTableTakesTheOtherEntriesFromTheDefaultPalette) {
  BmpOptions options;
  options.colour_table.resize(16);
  options.colours_used = 16;
  WriteSheet("sheet.bmp", options);
  const glyphcut::SheetRead read = ReadSheetFile("sheet.bmp");
  ASSERT_EQ(faults::TextOf(read.fault), "");
  ASSERT_EQ(read.value.colours.size(), 16u);
  EXPECT_EQ(read.value.colours[15].red, options.colour_table[15].red);
  EXPECT_EQ(read.value.indices, PatternPicture());

  ConvertSheet();
  const auto& dac = pc::TheMachine().dac;
  const pictures::Palette& defaults = editor::DefaultPalette();
  for (std::size_t i = 16; i < 256; ++i) {
    ASSERT_EQ(dac.entries[i],
              (std::array<std::uint8_t, 3>{static_cast<std::uint8_t>(defaults[3 * i] >> 2),
                                           static_cast<std::uint8_t>(defaults[3 * i + 1] >> 2),
                                           static_cast<std::uint8_t>(defaults[3 * i + 2] >> 2)}))
        << i;
  }
  // The sample is drawn on colour 100: the editor's light green, not black.
  EXPECT_NE(dac.entries[100], (std::array<std::uint8_t, 3>{0, 0, 0}));
}

// Files whose layout differs from the usual one give the font of the usual
// sheet with the same picture.
TEST_F(BmpSheetTest, HeadersPlaceTheTableAndPixelsAndTheRowOrder) {
  WriteSheet("sheet.bmp");
  const auto usual = ConvertSheet();
  ASSERT_TRUE(usual);
  struct Case {
    const char* what;
    BmpOptions options;
    std::size_t trailing_bytes = 0;
  } cases[] = {
      {"a top-down sheet", {.top_down = true}},
      {"a gap before the pixels", {.gap = 50}},
      {"a larger info header", {.info_size = 108}},
      {"16 colours", {.colour_table = std::vector<BgrEntry>(16), .colours_used = 16}},
      {"trailing bytes", {}, 100},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bytes = BmpBytes(c.options);
    bytes.resize(bytes.size() + c.trailing_bytes, 7);
    fs::remove("sheet.fon");
    WriteBytes("sheet.bmp", bytes);
    EXPECT_EQ(ConvertSheet(), usual) << c.what;
  }
}

TEST_F(BmpSheetTest, ThePictureStandsUprightWhateverTheRowOrder) {
  for (const bool top_down : {false, true}) {
    WriteSheet("sheet.bmp", {.top_down = top_down});
    const glyphcut::SheetRead read = ReadSheetFile("sheet.bmp");
    ASSERT_EQ(faults::TextOf(read.fault), "");
    headless::Reset();
    glyphcut::ShowPicture(read.value);
    EXPECT_EQ(pc::TheMachine().mode, pc::kModeGraphics);
    const auto& video = pc::TheMachine().video;
    EXPECT_TRUE(std::equal(video.begin(), video.end(), PatternPicture().begin()))
        << (top_down ? "top-down" : "bottom-up");
  }
}

TEST_F(BmpSheetTest, AFileThatIsNoGlyphSheetIsRefusedBeforeTheSizeQuestions) {
  const std::size_t whole = BmpBytes({}).size();
  struct Case {
    BmpOptions options;
    std::string reason;
  } cases[] = {
      {{.signature = {'B', 'A'}}, "it is neither a BMP nor a PNG picture."},
      {{.cut_to = 0}, "it is neither a BMP nor a PNG picture."},
      {{.cut_to = 40}, "it ends inside its headers."},
      {{.info_size = 20}, "its info header has 20 bytes, which no known kind of BMP has."},
      {{.width = 640}, "its pixel data is shorter than its headers say."},
      {{.width = 160}, "it is 160x200 pixels."},
      {{.height = 199}, "it is 320x199 pixels."},
      {{.height = 100, .top_down = true}, "it is 320x100 pixels."},
      {{.planes = 2}, "it has 2 colour planes, not 1."},
      {{.bits = 24},
       "it has 24 bits a pixel; save it with a palette (indexed mode) of 1, 4 or 8 bits."},
      {{.compression = 1}, "its RLE data ends before its end-of-bitmap mark."},
      {{.compression = 4},
       "it is compressed by method 4; only uncompressed, RLE8 and RLE4 files are read."},
      {{.colours_used = 300}, "its colour table claims 300 colours for 8 bits a pixel."},
      {{.pixel_offset = 600}, "its pixels begin inside its headers."},
      {{.pixel_offset = 20}, "its pixels begin inside its headers."},
      {{.cut_to = 54 + 1024 - 1}, "it ends inside its colour table."},
      {{.cut_to = whole - 1}, "its pixel data is shorter than its headers say."},
      {{.pixel_offset = 100'000, .cut_to = 99'000},
       "its pixel data is shorter than its headers say."},
  };
  for (const Case& c : cases) {
    WriteSheet("sheet.bmp", c.options);
    const RunResult run = RunGlyphcut(AnswersScript("sheet", 8, 10));
    EXPECT_EQ(run.exit_code, 1) << c.reason;
    const std::string line = "This isn't a 320x200 256-colour BMP file: " + c.reason + "\n";
    ASSERT_GE(run.console.size(), line.size());
    EXPECT_EQ(run.console.substr(run.console.size() - line.size()), line) << run.console;
    EXPECT_EQ(run.console.find("Type width"), std::string::npos) << c.reason;
    EXPECT_FALSE(fs::exists("sheet.fon")) << c.reason;
  }
}

TEST_F(BmpSheetTest, ASheetThatCannotBeReadIsARunTimeError) {
  fs::create_directory("folder.bmp");                   // the search finds it; reading it fails
  ASSERT_EQ(::symlink("gone.bmp", "vanished.bmp"), 0);  // found, but nothing behind it
  struct Case {
    std::string name;
    int code;
    std::string report;
  } cases[] = {
      {"folder", 5, "Runtime error 5 at read bitmap: folder.bmp\n"},
      {"vanished", 2, "Runtime error 2 at open bitmap: vanished.bmp\n"},
  };
  for (const Case& c : cases) {
    const RunResult run = RunGlyphcut(AnswersScript(c.name, 8, 10));
    EXPECT_EQ(run.exit_code, c.code) << c.name;
    EXPECT_EQ(run.errors, c.report);
    EXPECT_EQ(run.console.find("Type width"), std::string::npos) << c.name;
  }
}

// On a read-only disk the sheet is read; only the font cannot be written, and
// the older font there stays as it was.
TEST_F(BmpSheetTest, TheSheetIsOpenedForReadingOnly) {
  fs::create_directory("disk");
  if (::mount("tmpfs", "disk", "tmpfs", 0, "size=256k") != 0) {
    GTEST_SKIP() << "cannot mount a disk: " << errno;
  }
  WriteSheet("disk/sheet.bmp");
  const std::vector<std::uint8_t> older(278, 1);
  WriteBytes("disk/sheet.fon", older);
  const bool remounted = ::mount(nullptr, "disk", nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  const RunResult run = remounted ? RunGlyphcut(AnswersScript("disk/sheet", 8, 10)) : RunResult{};
  const auto font = ReadBytes("disk/sheet.fon");
  ::umount2("disk", MNT_DETACH);
  ASSERT_TRUE(remounted);
  EXPECT_EQ(run.exit_code, 5);
  EXPECT_EQ(run.errors, "Runtime error 5 at write font: disk/sheet.fon\n");
  EXPECT_EQ(font, older);
}

}  // namespace
}  // namespace converter_tests
