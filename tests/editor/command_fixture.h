// What the tests of the menu commands share: an editor on the headless PC with
// fonts whose glyphs can be told apart, scripted input, and checks of what the
// screen shows.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialog_fonts.h"
#include "editor/commands.h"
#include "editor/panels.h"
#include "editor/state.h"
#include "fonts/font.h"
#include "fonts/text.h"
#include "platform/devices.h"
#include "platform/headless/headless.h"
#include "screen/input.h"
#include "screen/text_drawing.h"
#include "tests/support/screen_places.h"
#include "tests/support/scripted_run.h"

namespace commands_test {

inline constexpr std::uint8_t kBackground = 64;

// 7 x 11, every advance width 7, background 64; no two glyphs alike, so a
// text drawn in it shows which codes it holds.
inline fonts::Font TestInterfaceFont() {
  fonts::Font font = fonts::MakeFont(7, 11);
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    fonts::SetAdvanceWidth(font, code, 7);
    auto glyph = fonts::Glyph(font, code);
    for (std::size_t i = 0; i < glyph.size(); ++i) {
      const auto value = static_cast<std::uint8_t>(code + i);
      glyph[i] = i == 0 ? kBackground : (value == kBackground ? 65 : value);
    }
  }
  return font;
}

// A font of any size whose glyph pixels all differ between neighbours and
// codes, with advance widths 1..14 that vary by code, and `background` as
// byte 140.
inline fonts::Font PatternFont(int width, int height, std::uint8_t background = kBackground) {
  fonts::Font font = fonts::MakeFont(width, height);
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    fonts::SetAdvanceWidth(font, code, static_cast<std::uint8_t>(1 + code % 14));
    auto glyph = fonts::Glyph(font, code);
    for (std::size_t i = 0; i < glyph.size(); ++i) {
      glyph[i] = static_cast<std::uint8_t>((code * 7 + i * 3) % 250 + 1);
    }
  }
  font.bytes[fonts::kGlyphsOffset] = background;
  return font;
}

inline std::uint8_t Pixel(int x, int y) {
  return pc::TheMachine().video[320 * y + x];
}
inline std::vector<std::uint8_t> Screen() {
  const auto& video = pc::TheMachine().video;
  return {video.begin(), video.end()};
}

// Script lines of a left press at (x, y), held for hold_ms. The pointer
// rests 5 ms before the button goes down.
inline std::string Press(int x, int y, int hold_ms = 30) {
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 5\ndown\nwait " +
         std::to_string(hold_ms) + "\nup\n";
}
inline std::string Press(screen_places::Place at) {
  return Press(at.x, at.y);
}

// When the steps scheduled so far are all due; a new script starts no
// earlier, so that scripts run one after the other.
inline std::uint64_t& ScheduledUntil() {
  static std::uint64_t until = 0;
  return until;
}

// Schedules a glyphplay script from the present moment on, after any steps
// still waiting.
inline void Play(std::string_view script) {
  ScheduledUntil() = scripted_run::Schedule(script, std::max(headless::NowMs(), ScheduledUntil()));
}

// Lets the scheduled steps run out, so that nothing is left waiting.
inline void Drain() {
  scripted_run::Drain();
}

using Ending = scripted_run::Ending;

template <typename Command>
Ending RunCommand(Command command) {
  return scripted_run::Run(command).ending;
}

inline int ClickSounds() {
  return static_cast<int>(std::ranges::count_if(
      headless::Tones(), [](const headless::Tone& tone) { return tone.frequency_hz == 200; }));
}

// The screen shows `font` as the edited font with `current` as the current
// character: every glyph in the table, the zoomed glyph, the grid frame at
// the font's size, the frame around the current character's cell, and the
// areas of a larger size cleared.
inline void ExpectShowsFont(const fonts::Font& font, std::uint8_t current) {
  const int width = fonts::FontWidth(font), height = fonts::FontHeight(font);
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    const int x = 15 * ((code - 32) % 13) + 1, y = 18 * ((code - 32) / 13) + 1;
    const auto glyph = fonts::Glyph(font, code);
    for (int r = 0; r < height; ++r) {
      for (int c = 0; c < width; ++c) {
        ASSERT_EQ(Pixel(x + c, y + r), glyph[r * width + c]) << "table, code " << code;
      }
    }
    if (code != current && width < 14) {
      EXPECT_EQ(Pixel(x + width, y), kBackground) << "table right of code " << code;
    }
  }
  const auto glyph = fonts::Glyph(font, current);
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      EXPECT_EQ(Pixel(202 + 5 * c, 110 + 5 * r), glyph[r * width + c]) << c << ", " << r;
      EXPECT_EQ(Pixel(206 + 5 * c, 114 + 5 * r), glyph[r * width + c]) << c << ", " << r;
    }
  }
  EXPECT_EQ(Pixel(201, 109), 0);
  EXPECT_EQ(Pixel(5 * width + 202, 5 * height + 110), 0);
  if (width < 14 && height < 17) {
    EXPECT_EQ(Pixel(5 * width + 205, 5 * height + 113), kBackground);
  }
  const int frame_x = 15 * ((current - 32) % 13), frame_y = 18 * ((current - 32) / 13);
  EXPECT_EQ(Pixel(frame_x, frame_y), 0);
  EXPECT_EQ(Pixel(frame_x + width + 1, frame_y + height + 1), 0);
}

// A message box of `utf8` is on the screen. With `before`, every pixel
// outside the box is as it was there.
inline void ExpectMessageShown(std::string_view utf8,
                               const std::vector<std::uint8_t>* before = nullptr) {
  const fonts::Text text = fonts::MakeText(utf8);
  const int w = 7 * text.length + 14, h = 19, x = (320 - w) / 2, y = 50;
  EXPECT_EQ(Pixel(x, y), 25);
  EXPECT_EQ(Pixel(x + w - 1, y + h - 1), 25);
  EXPECT_EQ(Pixel(x + 2, y + 2), 30);
  EXPECT_EQ(Pixel(x + 3, y + 3), kBackground);
  if (before) {
    const auto now = Screen();
    for (int py = 0; py < 200; ++py) {
      for (int px = 0; px < 320; ++px) {
        if (px >= x && px < x + w && py >= y && py < y + h) continue;
        ASSERT_EQ(now[320 * py + px], (*before)[320 * py + px])
            << "outside the box at " << px << ", " << py;
      }
    }
  }
  // Drawing the expected text over the shown one changes nothing.
  const auto shown = Screen();
  fonts::SelectFont(editor::Editor().interface_font);
  screen::SetTextPos(x + 5, y + 5);
  screen::DrawText(text);
  fonts::SelectFont(editor::Editor().edited_font);
  EXPECT_TRUE(Screen() == shown) << "the message is not \"" << utf8 << "\"";
}

// An editor as at start-up, but with the test fonts: the edited font a
// 7 x 11 pattern font, the undo copy equal to it, the screen painted.
class EditorFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    ScheduledUntil() = 0;
    auto& editor = editor::Editor();
    editor = editor::EditorState{};
    editor.interface_font = TestInterfaceFont();
    UseFont(PatternFont(7, 11));
  }

  // Makes font the edited font and its undo copy, and repaints the screen
  // (whose palette programming waits for the retrace: it needs time to pass).
  static void UseFont(const fonts::Font& font) {
    auto& editor = editor::Editor();
    editor.edited_font = font;
    editor.undo_copy = font;
    dialogs::BindFonts(editor.interface_font, editor.edited_font);
    fonts::SelectFont(editor.edited_font);
    Repaint();
  }

  static void Repaint() {
    Play("wait 200\n");
    editor::RepaintScreen();
    Drain();
  }

  // Makes code the current character, as a press on the table does.
  static void MakeCurrentCharacter(std::uint8_t code) {
    auto& editor = editor::Editor();
    editor::FrameCharacter(editor.current_character, kBackground);
    editor.current_character = code;
    editor::FrameCharacter(code, 0);
    editor::DrawZoomedGlyph(code);
    editor::DrawWidthBar();
  }

  static fonts::Font& Edited() { return editor::Editor().edited_font; }
  static fonts::Font& Undo() { return editor::Editor().undo_copy; }
};

}  // namespace commands_test
