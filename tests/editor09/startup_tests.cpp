// glyphora09's start-up: the console line, the data files and what is refused,
// the start screen, the pointer's ranges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor09/commands.h"
#include "faults/error_numbers.h"
#include "glyphora09_run.h"
#include "tests/editor/command_fixture.h"

namespace glyphora09_tests {
namespace {

const std::string kBannerLine = std::string(glyphora09::kBanner) + "\n";

// A data file of any font and picture.
std::vector<std::uint8_t> DataFile(const fonts::Font& font, std::uint16_t width,
                                   std::uint16_t height) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i + 1);
  return glyphora09::DataFileBytes(font, {width, height, pixels});
}

using StartScreen = Glyphora09Test;

TEST_F(StartScreen, BannerLineThenTheScreenWithTwoSeparateCopiesOfTheFont) {
  EXPECT_EQ(Run(Wait(20)), std::nullopt);
  EXPECT_EQ(headless::ConsoleOutput(), kBannerLine);
  EXPECT_EQ(pc::TheMachine().mode, pc::kModeGraphics);
  const auto& state = editor::Editor();
  EXPECT_EQ(state.profile.program_name, "glyphora09");
  EXPECT_TRUE(state.profile.menus_take_undo);
  EXPECT_EQ(state.interface_font.bytes, editor::InterfaceFont().bytes);
  EXPECT_EQ(Edited().bytes, editor::InterfaceFont().bytes);
  EXPECT_EQ(Undo().bytes, Edited().bytes);
  EXPECT_EQ(&fonts::CurrentFont(), &Edited());
  EXPECT_EQ(state.current_character, 65);
  EXPECT_EQ(state.current_colour, 0);
  EXPECT_TRUE(pc::PointerShown(pc::TheMachine().mouse));
  // No banner box over the screen: the middle of row 50 is the background.
  EXPECT_EQ(PixelAt(160, 55), 64);
}

// The palette goes out in one run: the PEL mask, then every entry's index and
// components, with no wait for the retrace between.
TEST_F(StartScreen, PaletteIsProgrammedInOneRun) {
  EXPECT_EQ(Run(Wait(20)), std::nullopt);
  const auto& log = headless::PortLog();
  ASSERT_EQ(log.size(), 1u + 256u * 4u);
  EXPECT_EQ(log[0].port, pc::kPortPelMask);
  EXPECT_EQ(log[0].value, 0xFF);
  const auto& palette = editor::DefaultPalette();
  for (int entry = 0; entry < 256; ++entry) {
    const auto* write = &log[1 + 4 * entry];
    ASSERT_EQ(write[0].port, pc::kPortDacWriteIndex);
    ASSERT_EQ(write[0].value, entry);
    for (int c = 0; c < 3; ++c) {
      ASSERT_EQ(write[1 + c].port, pc::kPortDacData);
      ASSERT_EQ(write[1 + c].value, palette[3 * entry + c] >> 2) << entry;
    }
  }
}

TEST_F(StartScreen, PictureIsDrawnAtItsOwnSizeAt202And74) {
  WriteBytes(glyphora09::kDataFileName, DataFile(editor::InterfaceFont(), 5, 3));
  EXPECT_EQ(Run(Wait(20)), std::nullopt);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) EXPECT_EQ(PixelAt(202 + x, 74 + y), 5 * y + x + 1);
  }
  EXPECT_EQ(PixelAt(207, 74), 64);
  EXPECT_EQ(PixelAt(202, 77), 64);
}

// Longer files than their layout: the palette's first 768 bytes, nothing of
// what follows the picture.
TEST_F(StartScreen, BytesAfterTheDataAreNotRead) {
  std::vector<std::uint8_t> palette = glyphora09::BuiltPaletteFile();
  palette.resize(800, 7);
  WriteBytes(glyphora09::kPaletteFileName, palette);
  std::vector<std::uint8_t> data = glyphora09::BuiltDataFile();
  data.resize(data.size() + 100, 0xFF);
  WriteBytes(glyphora09::kDataFileName, data);
  EXPECT_EQ(Run(Wait(20)), std::nullopt);
  EXPECT_EQ(headless::ErrorReports(), "");
  EXPECT_TRUE(std::equal(editor::Editor().palette.begin(), editor::Editor().palette.end(),
                         palette.begin()));
  EXPECT_EQ(editor::Editor().picture_width, editor::kArrowPadWidth);
  EXPECT_EQ(editor::Editor().picture.size(), 338u);
}

TEST_F(StartScreen, A14By17FontHasItsPictureHeaderAtOffset32984) {
  const fonts::Font font = commands_test::PatternFont(14, 17);
  const std::vector<std::uint8_t> data = DataFile(font, 2, 2);
  ASSERT_EQ(data[32984], 2);
  WriteBytes(glyphora09::kDataFileName, data);
  EXPECT_EQ(Run(Wait(20)), std::nullopt);
  EXPECT_EQ(Edited().bytes, font.bytes);
  EXPECT_EQ(editor::Editor().interface_font.bytes, font.bytes);
  EXPECT_EQ(PixelAt(202, 74), 1);
  EXPECT_EQ(PixelAt(203, 75), 4);
}

// Every data file that is missing, short or unfit ends the program with the
// run-time error report under the banner line, before graphics mode.
TEST_F(StartScreen, UnfitDataFilesEndTheProgramBeforeGraphicsMode) {
  const fonts::Font font = editor::InterfaceFont();
  auto with_size_bytes = [&](std::uint8_t width, std::uint8_t height) {
    std::vector<std::uint8_t> data = glyphora09::BuiltDataFile();
    data[0] = width;
    data[1] = height;
    return data;
  };
  struct Case {
    const char* what;
    const char* file;
    std::optional<std::vector<std::uint8_t>> bytes;  // none: the file is missing
    int code;
  };
  const std::vector<std::uint8_t> data = glyphora09::BuiltDataFile();
  auto first = [&](std::size_t n) {
    return std::vector<std::uint8_t>(data.begin(), data.begin() + n);
  };
  const Case cases[] = {
      {"palette missing", glyphora09::kPaletteFileName, std::nullopt, faults::kErrorFileNotFound},
      {"palette short", glyphora09::kPaletteFileName, std::vector<std::uint8_t>(767, 1),
       faults::kErrorReadShort},
      {"data missing", glyphora09::kDataFileName, std::nullopt, faults::kErrorFileNotFound},
      {"data ends in the font", glyphora09::kDataFileName, first(10'765), faults::kErrorNotAFont},
      {"data ends in the picture header", glyphora09::kDataFileName, first(10'769),
       faults::kErrorReadShort},
      {"data ends in the picture", glyphora09::kDataFileName, first(data.size() - 1),
       faults::kErrorReadShort},
      {"font width 0", glyphora09::kDataFileName, with_size_bytes(0, 11), faults::kErrorNotAFont},
      {"font width 15", glyphora09::kDataFileName, with_size_bytes(15, 11), faults::kErrorNotAFont},
      {"font height 0", glyphora09::kDataFileName, with_size_bytes(7, 0), faults::kErrorNotAFont},
      {"font height 18", glyphora09::kDataFileName, with_size_bytes(7, 18), faults::kErrorNotAFont},
      {"picture 0 wide", glyphora09::kDataFileName, DataFile(font, 0, 13), faults::kErrorBadBitmap},
      {"picture 0 high", glyphora09::kDataFileName, DataFile(font, 26, 0), faults::kErrorBadBitmap},
      {"picture 119 wide", glyphora09::kDataFileName, DataFile(font, 119, 1),
       faults::kErrorBadBitmap},
      {"picture 127 high", glyphora09::kDataFileName, DataFile(font, 1, 127),
       faults::kErrorBadBitmap},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    WriteBytes(glyphora09::kPaletteFileName, glyphora09::BuiltPaletteFile());
    WriteBytes(glyphora09::kDataFileName, glyphora09::BuiltDataFile());
    if (test.bytes) {
      WriteBytes(test.file, *test.bytes);
    } else {
      fs::remove(test.file);
    }
    EXPECT_EQ(Run(Wait(20)), test.code);
    EXPECT_EQ(headless::ConsoleOutput(), kBannerLine);
    EXPECT_NE(
        headless::ErrorReports().find(std::string("Runtime error ") + std::to_string(test.code)),
        std::string::npos)
        << headless::ErrorReports();
    EXPECT_NE(headless::ErrorReports().find(test.file), std::string::npos);
    EXPECT_EQ(pc::TheMachine().mode, pc::kModeText);
    EXPECT_TRUE(headless::PortLog().empty());
  }
}

// The largest picture fits beside the grid; drawn at (202, 74) it reaches
// the screen's last column and row.
TEST_F(StartScreen, TheLargestPictureStarts) {
  WriteBytes(glyphora09::kDataFileName, DataFile(editor::InterfaceFont(), 118, 126));
  EXPECT_EQ(Run(Wait(20)), std::nullopt);
  EXPECT_EQ(headless::ErrorReports(), "");
  EXPECT_EQ(editor::Editor().picture.size(), 118u * 126u);
}

// The driver's ranges keep the pointer off the last column and row.
TEST_F(StartScreen, PointerReachesColumns0To318AndRows0To198) {
  EXPECT_EQ(Run(Wait(10) + "move 319 199\n" + Wait(10)), std::nullopt);
  EXPECT_EQ(editor::Editor().pointer_x, 318);
  EXPECT_EQ(editor::Editor().pointer_y, 198);
  EXPECT_EQ(Run(Wait(10) + "move 0 0\n" + Wait(10)), std::nullopt);
  EXPECT_EQ(editor::Editor().pointer_x, 0);
  EXPECT_EQ(editor::Editor().pointer_y, 0);
}

// Painting changes the edited font only: the table shows it, the menu bar's
// lettering stays in the interface font.
TEST_F(StartScreen, PaintingChangesTheEditedFontButNotTheLettering) {
  // Colour 255 from the last swatch, then cell (0, 0) of A; the A of the
  // table and of the zoomed glyph change, the A of "LOAD" does not.
  EXPECT_EQ(Run(Wait(10) + Press(315, 197) + Wait(20) + Press(203, 111) + Wait(20)), std::nullopt);
  EXPECT_EQ(PixelAt(202, 110), 255);
  EXPECT_EQ(PixelAt(106, 37), 255);
  EXPECT_EQ(editor::Editor().interface_font.bytes, editor::InterfaceFont().bytes);
  EXPECT_TRUE(ShowsText(249, 13, "LOAD"));
  EXPECT_EQ(fonts::Glyph(Edited(), 'A')[0], 255);
}

TEST_F(StartScreen, UndoRightAfterStartChangesNothing) {
  EXPECT_EQ(Run(Wait(10) + kUndoCell + Wait(20)), std::nullopt);
  EXPECT_EQ(Edited().bytes, editor::InterfaceFont().bytes);
  EXPECT_TRUE(headless::Tones().empty());
}

}  // namespace
}  // namespace glyphora09_tests
