// The font cut from the sheet and written beside it: its size, its advance
// widths, every glyph from its cell, and a write that fails.
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>

#include "converter_fixture.h"
#include "faults/error_numbers.h"
#include "fonts/font.h"
#include "platform/devices.h"
#include "platform/pc.h"

namespace converter_tests {
namespace {

namespace fs = std::filesystem;

// The picture pixel (x, y) from the top as a reader by the usual fixed layout
// finds it: pixels at 1078, the bottom row first.
std::uint8_t FixedLayoutPixel(const std::vector<std::uint8_t>& bmp, int x, int y) {
  return bmp.at(1078 + static_cast<std::size_t>(kSheetHeight - 1 - y) * kSheetWidth + x);
}

std::vector<std::string> Entries(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  std::ranges::sort(names);
  return names;
}

using FontFileTest = ConverterTest;

TEST_F(FontFileTest, EveryGlyphIsItsCellAndEveryAdvanceWidthIsTheGlyphWidth) {
  fs::create_directory("art");
  WriteSheet("art/sheet.bmp");
  const std::vector<std::uint8_t> bmp = *ReadBytes("art/sheet.bmp");
  struct Case {
    std::string name;
    int width, height;
    std::size_t file_bytes;
  } cases[] = {
      {"art/sheet", 8, 10, 11'180},
      {"art/sheet.bmp", 14, 17, 32'984},
      {"art/sheet.bmpx", 1, 1, 278},
      {"art/sheet", 7, 11, 10'766},
  };
  for (const Case& c : cases) {
    fs::remove("art/sheet.fon");
    const RunResult run = RunGlyphcut(AnswersScript(c.name, c.width, c.height));
    ASSERT_EQ(run.exit_code, 0) << run.console << run.errors;
    const auto font = ReadBytes("art/sheet.fon");
    ASSERT_TRUE(font) << c.name;
    ASSERT_EQ(font->size(), c.file_bytes);
    EXPECT_EQ((*font)[0], c.width);
    EXPECT_EQ((*font)[1], c.height);
    for (int offset = 2; offset < 140; ++offset) ASSERT_EQ((*font)[offset], c.width) << offset;
    // The font background colour is the picture's top-left pixel.
    EXPECT_EQ((*font)[140], FixedLayoutPixel(bmp, 0, 0));
    for (int code = 32; code <= 169; ++code) {
      const int cell = code - 32;
      for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
          const std::size_t offset = fonts::GlyphOffset(code, c.width, c.height) +
                                     static_cast<std::size_t>(y) * c.width + x;
          ASSERT_EQ((*font)[offset],
                    FixedLayoutPixel(bmp, c.width * (cell % 20) + x, c.height * (cell / 20) + y))
              << c.width << "x" << c.height << " code " << code << " (" << x << ", " << y << ")";
        }
      }
    }
    EXPECT_EQ(Entries("art"), (std::vector<std::string>{"sheet.bmp", "sheet.fon"}));
  }
}

TEST_F(FontFileTest, TheLetterAAndTheLastCzechLetterComeFromTheirPictureAreas) {
  WriteSheet("sheet.bmp");
  ASSERT_EQ(RunGlyphcut(AnswersScript("sheet", 8, 10)).exit_code, 0);
  const auto font = ReadBytes("sheet.fon");
  ASSERT_TRUE(font);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ((*font)[140 + (33 * 10 + y) * 8 + x], PatternPixel(104 + x, 10 + y));
      EXPECT_EQ((*font)[140 + (137 * 10 + y) * 8 + x], PatternPixel(136 + x, 60 + y));
    }
  }
  EXPECT_EQ(font->back(), PatternPixel(143, 69));
}

TEST_F(FontFileTest, AnOlderFontOfTheNameIsReplacedWhole) {
  WriteSheet("sheet.bmp");
  WriteBytes("sheet.fon", std::vector<std::uint8_t>(40'000, 9));
  ASSERT_EQ(RunGlyphcut(AnswersScript("sheet", 8, 10)).exit_code, 0);
  const auto font = ReadBytes("sheet.fon");
  ASSERT_TRUE(font);
  EXPECT_EQ(font->size(), 11'180u);
  EXPECT_EQ((*font)[140], PatternPixel(0, 0));
}

// A file-size limit stops the write part way, whoever runs the test.
TEST_F(FontFileTest, AFailedWriteKeepsTheOlderFontAndIsARunTimeError) {
  WriteSheet("sheet.bmp");
  const std::vector<std::uint8_t> older(278, 3);
  WriteBytes("sheet.fon", older);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 4096;
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const RunResult run = RunGlyphcut(AnswersScript("sheet", 8, 10));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(run.exit_code, faults::kErrorWriteFailed);
  EXPECT_EQ(run.errors, "Runtime error 101 at write font: sheet.fon\n");
  // The report comes while the picture is still on the graphics screen.
  EXPECT_EQ(pc::TheMachine().mode, pc::kModeGraphics);
  EXPECT_EQ(ReadBytes("sheet.fon"), older);
  EXPECT_EQ(Entries("."), (std::vector<std::string>{"sheet.bmp", "sheet.fon"}));
}

TEST_F(FontFileTest, AFontNameTakenByADirectoryIsARunTimeError) {
  WriteSheet("sheet.bmp");
  fs::create_directory("sheet.fon");
  const RunResult run = RunGlyphcut(AnswersScript("sheet", 8, 10));
  EXPECT_EQ(run.exit_code, faults::kErrorAccessDenied);
  EXPECT_EQ(run.errors, "Runtime error 5 at write font: sheet.fon\n");
  EXPECT_TRUE(fs::is_directory("sheet.fon"));
  EXPECT_EQ(Entries("."), (std::vector<std::string>{"sheet.bmp", "sheet.fon"}));
}

}  // namespace
}  // namespace converter_tests
