// Running glyphora in-process on the headless PC, and looking at the result.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/glyphora.h"
#include "editor/state.h"
#include "fonts/font.h"
#include "platform/devices.h"
#include "platform/headless/headless.h"
#include "platform/pc.h"
#include "tests/support/screen_places.h"
#include "tests/support/scripted_run.h"

namespace editor_tests {

// Script lines of a press at (x, y): the pointer moves first, so that no
// sample sees the new row with the old column (x and y are separate driver
// calls), then the button is held for hold_ms.
inline std::string Press(int x, int y, int hold_ms = 30, const std::string& button = "left") {
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 5\ndown " + button +
         "\nwait " + std::to_string(hold_ms) + "\nup\n";
}
inline std::string Press(screen_places::Place at, int hold_ms = 30,
                         const std::string& button = "left") {
  return Press(at.x, at.y, hold_ms, button);
}
inline std::string Wait(int ms) {
  return "wait " + std::to_string(ms) + "\n";
}
// A press on a menu-bar cell, then the 200 ms its command takes to answer.
inline std::string CellPress(screen_places::Place cell) {
  return Press(cell) + Wait(200);
}
// Item k of the menu a cell opened at (170, 20) or (150, 20), then the 300
// ms it takes to answer; item 1 of the box that asks "Really?" is "YEAH!!!".
inline std::string MenuItem(int k) {
  return Press(200, 26 + 12 * k) + Wait(300);
}

// A click on the screen background between the panels closes the banner (its
// button goes down at 105 ms); the main loop's first sample, with the button
// still down, then finds nothing there. The script goes on at 185 ms.
inline const std::string kDismissBanner = Wait(100) + Press(230, 62) + Wait(50);

// Runs a program's RunProgram on a fresh headless PC driven by the script.
// Where the run ended: an exit code, or none when the script was used up.
template <typename Program>
std::optional<int> RunScripted(const std::string& script, Program run_program) {
  return scripted_run::RunProgram(script, run_program);
}

inline std::optional<int> RunGlyphora(const std::string& script) {
  return RunScripted(script, [] { glyphora::RunProgram(); });
}

inline std::uint8_t PixelAt(int x, int y) {
  return pc::TheMachine().video[320 * y + x];
}

// The tones of the click sound (200 Hz), in order.
inline std::vector<headless::Tone> ClickTones() {
  std::vector<headless::Tone> clicks;
  for (const auto& tone : headless::Tones()) {
    if (tone.frequency_hz == 200) clicks.push_back(tone);
  }
  return clicks;
}

// The byte offsets at which two fonts of the same size differ.
inline std::vector<std::size_t> Differences(const fonts::Font& a, const fonts::Font& b) {
  std::vector<std::size_t> offsets;
  EXPECT_EQ(a.bytes.size(), b.bytes.size());
  for (std::size_t i = 0; i < a.bytes.size() && i < b.bytes.size(); ++i) {
    if (a.bytes[i] != b.bytes[i]) offsets.push_back(i);
  }
  return offsets;
}

// Offset of glyph pixel (column, row) of code in a font of width x height.
inline std::size_t PixelOffset(int code, int column, int row, int width, int height) {
  return fonts::GlyphOffset(code, width, height) + static_cast<std::size_t>(row) * width + column;
}

// The font with the glyph of code rotated up by `rows` rows, the top rows
// coming in at the bottom.
inline fonts::Font RotatedUp(const fonts::Font& font, int code, int rows) {
  fonts::Font rotated = font;
  const int width = fonts::FontWidth(font), height = fonts::FontHeight(font);
  const auto from = fonts::Glyph(font, code);
  const auto to = fonts::Glyph(rotated, code);
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      to[r * width + c] = from[(r + rows) % height * width + c];
    }
  }
  return rotated;
}
inline fonts::Font EveryGlyphRotatedUp(const fonts::Font& font, int rows) {
  fonts::Font rotated = font;
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    rotated = RotatedUp(rotated, code, rows);
  }
  return rotated;
}

}  // namespace editor_tests
