// glyphora started with a font and a palette from the command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/glyphora.h"
#include "editor/resources/resources.h"
#include "editor/state.h"
#include "editor_run.h"
#include "fonts/font.h"
#include "fonts/text.h"
#include "platform/devices.h"
#include "platform/headless/headless.h"
#include "tests/support/scratch_directory.h"

namespace {

using editor::Editor;
using editor_tests::kDismissBanner;
using editor_tests::RunScripted;
using editor_tests::Wait;

// A 5 x 7 font whose glyph bytes count up, and a palette unlike the default.
std::vector<std::uint8_t> SmallFont() {
  fonts::Font font = fonts::MakeFont(5, 7);
  for (std::size_t i = fonts::kGlyphsOffset; i < font.bytes.size(); ++i) {
    font.bytes[i] = static_cast<std::uint8_t>(i);
  }
  return font.bytes;
}

std::vector<std::uint8_t> GreyPalette() {
  std::vector<std::uint8_t> palette(768);
  for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<std::uint8_t>(i / 3);
  return palette;
}

class StartFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_.Enter("glyphora-start-files");
    test_files::WriteBytes("small.fon", SmallFont());
    test_files::WriteBytes("grey.pal", GreyPalette());
  }
  void TearDown() override { scratch_.Leave(); }

  static std::optional<int> Run(const glyphora::StartFiles& files) {
    return RunScripted(kDismissBanner + Wait(300), [&] { glyphora::RunProgram(files); });
  }

  test_files::ScratchDirectory scratch_;
};

TEST_F(StartFiles, TheFontIsEditedAndItsNameOfferedThePaletteShown) {
  EXPECT_EQ(Run({"small.fon", "grey.pal"}), std::nullopt);
  const auto& state = Editor();
  EXPECT_EQ(state.edited_font.bytes, SmallFont());
  EXPECT_EQ(state.undo_copy.bytes, SmallFont());
  EXPECT_EQ(fonts::TextToUtf8(state.font_file_name), "small.fon");
  const auto palette = GreyPalette();
  EXPECT_TRUE(std::equal(palette.begin(), palette.end(), state.palette.begin()));
  EXPECT_EQ(pc::TheMachine().dac.entries[200][0], 200 / 4) << "the palette is programmed";
  EXPECT_EQ(headless::WindowTitle(), "glyphora \u2014 small.fon");
}

// The font is drawn with the first screen, under the banner, and named in the
// title before the banner closes.
TEST_F(StartFiles, TheFontIsOnTheFirstFrame) {
  glyphora::StartFiles files;
  files.font = "small.fon";
  EXPECT_EQ(RunScripted("wait 50\n", [&] { glyphora::RunProgram(files); }), std::nullopt);
  const auto small = SmallFont();
  for (const int code : {32, 33, 45}) {  // cells of the table's top rows, clear of the banner
    const int x = 15 * ((code - 32) % 13) + 1, y = 18 * ((code - 32) / 13) + 1;
    for (int r = 0; r < 7; ++r) {
      for (int c = 0; c < 5; ++c) {
        ASSERT_EQ(editor_tests::PixelAt(x + c, y + r),
                  small[fonts::GlyphOffset(code, 5, 7) + static_cast<std::size_t>(5 * r + c)])
            << code;
      }
    }
  }
  EXPECT_EQ(editor_tests::PixelAt(5 * 5 + 202, 5 * 7 + 110), 0) << "the grid at 5 x 7";
  EXPECT_EQ(headless::WindowTitle(), "glyphora \u2014 small.fon");
}

// Each refusal is LOAD's message, after the banner; the editor goes on with
// the interface font and the default palette.
TEST_F(StartFiles, AFileThatCannotBeTakenIsRefusedAsLoadRefusesIt) {
  test_files::WriteBytes("short.fon", {5, 7, 1});
  test_files::WriteBytes("short.pal", std::vector<std::uint8_t>(767));
  struct Case {
    glyphora::StartFiles files;
    const char* message;  // what standard error says, as LOAD says it
  };
  const Case cases[] = {
      {{"missing.fon", std::nullopt}, "missing.fon"},
      {{"short.fon", std::nullopt}, "short.fon"},
      {{"small.fon", "grey.txt"}, "the extension is not .pal"},
      {{"small.fon", "short.pal"}, "shorter than a palette"},
      {{"small.fon", "missing.pal"}, "missing.pal"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.message);
    EXPECT_EQ(Run(test.files), std::nullopt);
    EXPECT_NE(headless::ErrorLines().find(test.message), std::string::npos)
        << headless::ErrorLines();
    const auto& state = Editor();
    if (*test.files.font != "small.fon") {
      EXPECT_EQ(state.edited_font.bytes, editor::InterfaceFont().bytes);
    }
    EXPECT_EQ(fonts::TextToUtf8(state.font_file_name), *test.files.font);
    if (test.files.palette) {
      EXPECT_EQ(state.palette, editor::DefaultPalette());
    }
  }
}

}  // namespace
