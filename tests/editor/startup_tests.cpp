// The start screen, the banner and QUIT, through whole runs of glyphora.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "editor/resources/resources.h"
#include "editor/state.h"
#include "editor_run.h"
#include "fonts/font.h"
#include "fonts/text.h"
#include "platform/devices.h"
#include "platform/pc.h"

namespace {

using editor::Editor;
using editor_tests::kDismissBanner;
using editor_tests::PixelAt;
using editor_tests::Press;
using editor_tests::RunGlyphora;
using editor_tests::Wait;

std::vector<std::uint8_t> ScreenBlock(int width, int height, int x, int y) {
  std::vector<std::uint8_t> block;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) block.push_back(PixelAt(x + column, y + row));
  }
  return block;
}

std::vector<std::uint8_t> InterfaceGlyph(std::uint8_t code) {
  const auto glyph = fonts::Glyph(editor::InterfaceFont(), code);
  return {glyph.begin(), glyph.end()};
}

std::vector<std::uint8_t> Video() {
  const auto& video = pc::TheMachine().video;
  return {video.begin(), video.end()};
}

class StartScreen : public ::testing::Test {
 protected:
  void SetUp() override { EXPECT_EQ(RunGlyphora(kDismissBanner + Wait(20)), std::nullopt); }
};

TEST_F(StartScreen, StateIsACopyOfTheInterfaceFontWithCharacterAAndColour0) {
  const auto& state = Editor();
  EXPECT_EQ(state.edited_font.bytes, editor::InterfaceFont().bytes);
  EXPECT_EQ(state.undo_copy.bytes, state.edited_font.bytes);
  EXPECT_EQ(state.edited_font.bytes.size(), 10'766u);
  EXPECT_EQ(state.current_character, 65);
  EXPECT_EQ(state.current_colour, 0);
  EXPECT_EQ(state.font_file_name.length, 0);
  EXPECT_EQ(&fonts::CurrentFont(), &state.edited_font);
  EXPECT_TRUE(pc::PointerShown(pc::TheMachine().mouse));
  EXPECT_EQ(pc::TheMachine().mode, pc::kModeGraphics);
}

TEST_F(StartScreen, PaletteIsTheDefaultPalette) {
  const auto& palette = editor::DefaultPalette();
  const auto& dac = pc::TheMachine().dac;
  for (int entry = 0; entry < 256; ++entry) {
    for (int c = 0; c < 3; ++c) {
      ASSERT_EQ(dac.entries[entry][c], palette[3 * entry + c] >> 2) << entry;
    }
  }
}

TEST_F(StartScreen, MenuBarHasItsFiveRowsOfLabelsAndItsLines) {
  const std::array<std::string, 5> rows = {"QUIT  COPY", "LOAD  SWAP", "SAVE CLEAR", "FONT COLOR",
                                           "UNDO DOS.."};
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 10; ++j) {
      const int x = 249 + 7 * j, y = 12 * i + 1;
      std::vector<std::uint8_t> expected = InterfaceGlyph(static_cast<std::uint8_t>(rows[i][j]));
      if (x <= 282 && 282 < x + 7) {  // the middle line is drawn over the labels
        for (int row = 0; row < 11; ++row) expected[7 * row + 282 - x] = 20;
      }
      EXPECT_EQ(ScreenBlock(7, 11, x, y), expected) << "row " << i << " character " << j;
    }
  }
  for (int y = 0; y <= 60; ++y) {
    for (int x : {248, 282, 319}) ASSERT_EQ(PixelAt(x, y), 20) << x << "," << y;
  }
  for (int i = 0; i <= 5; ++i) {
    for (int x = 248; x <= 319; ++x) ASSERT_EQ(PixelAt(x, 12 * i), 20) << x << "," << 12 * i;
  }
  EXPECT_EQ(PixelAt(247, 30), 64);
  EXPECT_EQ(PixelAt(300, 61), 64);
}

TEST_F(StartScreen, PanelsShowCharacterAAndColour0) {
  // Table: every glyph in its cell; the frame of A around the cell at (105, 36).
  for (int code = 32; code <= 169; ++code) {
    const int index = code - 32;
    ASSERT_EQ(ScreenBlock(7, 11, 15 * (index % 13) + 1, 18 * (index / 13) + 1),
              InterfaceGlyph(static_cast<std::uint8_t>(code)))
        << code;
  }
  for (int x = 105; x <= 113; ++x) {
    EXPECT_EQ(PixelAt(x, 36), 0);
    EXPECT_EQ(PixelAt(x, 48), 0);
  }
  for (int y = 36; y <= 48; ++y) {
    EXPECT_EQ(PixelAt(105, y), 0);
    EXPECT_EQ(PixelAt(113, y), 0);
  }
  EXPECT_EQ(PixelAt(120, 36), 64);  // B is not framed

  // Grid: frame (201, 109)..(237, 165), ticks outside, the zoomed A inside.
  for (int x = 201; x <= 237; ++x) {
    EXPECT_EQ(PixelAt(x, 109), 0);
    EXPECT_EQ(PixelAt(x, 165), 0);
  }
  for (int y = 109; y <= 165; ++y) {
    EXPECT_EQ(PixelAt(201, y), 0);
    EXPECT_EQ(PixelAt(237, y), 0);
  }
  for (int i = 0; i <= 7; ++i) {
    EXPECT_EQ(PixelAt(202 + 5 * i, 108), 0);
    EXPECT_EQ(PixelAt(202 + 5 * i, 166), 0);
  }
  for (int j = 0; j <= 11; ++j) {
    EXPECT_EQ(PixelAt(200, 110 + 5 * j), 0);
    EXPECT_EQ(PixelAt(238, 110 + 5 * j), 0);
  }
  EXPECT_EQ(PixelAt(203, 108), 64);
  const auto a = InterfaceGlyph(65);
  for (int r = 0; r < 11; ++r) {
    for (int c = 0; c < 7; ++c) {
      EXPECT_EQ(PixelAt(202 + 5 * c, 110 + 5 * r), a[7 * r + c]);
      EXPECT_EQ(PixelAt(206 + 5 * c, 114 + 5 * r), a[7 * r + c]);
    }
  }

  // Width bar: seven blocks for A's advance width of 7.
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(PixelAt(203 + 5 * i, 100), i < 7 ? 9 : 64) << i;
    EXPECT_EQ(PixelAt(207 + 5 * i, 100), 64) << i;
  }
  EXPECT_EQ(PixelAt(202, 95), 64);

  // Colour box in colour 0, and the marker of colour 0 beside the first swatch.
  for (int x = 251; x <= 272; ++x) {
    EXPECT_EQ(PixelAt(x, 73), 0);
    EXPECT_EQ(PixelAt(x, 87), 0);
  }
  EXPECT_EQ(PixelAt(260, 80), 0);
  for (int y = 71; y <= 74; ++y) {
    EXPECT_EQ(PixelAt(279, y), 0);
    EXPECT_EQ(PixelAt(284, y), 0);
  }
  EXPECT_EQ(PixelAt(279, 75), 64);

  // Swatches and the arrow pad.
  for (int k = 0; k < 256; ++k) {
    ASSERT_EQ(ScreenBlock(4, 4, 280 + 5 * (k / 32), 71 + 4 * (k % 32)),
              std::vector<std::uint8_t>(16, static_cast<std::uint8_t>(k)))
        << k;
  }
  const auto pad = editor::ArrowPadPicture();
  EXPECT_EQ(ScreenBlock(26, 13, 202, 74), std::vector<std::uint8_t>(pad.begin(), pad.end()));
  EXPECT_EQ(PixelAt(230, 62), 64);
  EXPECT_EQ(PixelAt(196, 100), 64);
}

TEST(Banner, IsAMessageBoxCentredAtRow50) {
  EXPECT_EQ(RunGlyphora("wait 300\n"), std::nullopt);  // ends while the banner waits
  // "GLYPHORA ver.2.0": 16 characters of 7, so 126 x 19 at (97, 50).
  EXPECT_EQ(PixelAt(97, 50), 25);
  EXPECT_EQ(PixelAt(98, 51), 25);
  EXPECT_EQ(PixelAt(222, 68), 25);
  EXPECT_EQ(PixelAt(99, 52), 30);
  EXPECT_EQ(PixelAt(220, 66), 30);
  EXPECT_EQ(PixelAt(100, 53), 64);
  EXPECT_EQ(PixelAt(96, 50), 64);
  EXPECT_EQ(PixelAt(223, 60), 64);
  EXPECT_EQ(PixelAt(150, 49), 64);
  EXPECT_EQ(PixelAt(150, 69), 64);
  const std::string banner = "GLYPHORA ver.2.0";
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(ScreenBlock(7, 11, 102 + 7 * i, 55),
              InterfaceGlyph(static_cast<std::uint8_t>(banner[i])))
        << i;
  }
}

TEST(Banner, ClosingItRestoresTheScreenThatRepaintScreenPaints) {
  RunGlyphora(kDismissBanner + Wait(20));
  const auto after_banner = Video();
  scripted_run::Schedule("wait 1000\n");
  editor::RepaintScreen();
  EXPECT_EQ(Video(), after_banner);
}

// The click that closes the banner is used up: on the table it selects no
// character, on the grid it paints nothing, however long it is held.
TEST(Banner, TheClickThatClosesItChangesNothingUnderIt) {
  for (const int hold_ms : {30, 300}) {
    RunGlyphora(Wait(100) + Press(135, 40, hold_ms) + Wait(50));  // the cell of C
    EXPECT_EQ(Editor().current_character, 65) << hold_ms;
    RunGlyphora(Wait(100) + Press(203, 111, hold_ms) + Wait(50));  // grid cell (0, 0)
    EXPECT_EQ(Editor().edited_font.bytes, editor::InterfaceFont().bytes) << hold_ms;
  }
}

TEST(Quit, EndsWithExitCode0OnlyWhenConfirmed) {
  struct Case {
    const char* answer;
    int x, y;
    bool ends;
  } cases[] = {
      {"YEAH!!!", 200, 38, true},
      {"Really? (the title, with item 1 highlighted)", 200, 25, true},
      {"NNNO...", 200, 50, false},
      {"outside the menu", 240, 66, false},
  };
  RunGlyphora(kDismissBanner + Wait(20));
  const auto start_screen = Video();
  for (const Case& c : cases) {
    const std::string script =
        kDismissBanner + Press(260, 5) + Wait(300) + Press(c.x, c.y) + Wait(400);
    const auto ended = RunGlyphora(script);
    if (c.ends) {
      EXPECT_EQ(ended, std::optional<int>(0)) << c.answer;
      EXPECT_EQ(pc::TheMachine().mode, pc::kModeText) << c.answer;
    } else {
      EXPECT_EQ(ended, std::nullopt) << c.answer;
      EXPECT_EQ(Video(), start_screen) << c.answer;  // the menu's area is put back
    }
    // The menu-bar press and the confirmation each play the click sound.
    EXPECT_EQ(editor_tests::ClickTones().size(), 2u) << c.answer;
  }
}

}  // namespace
