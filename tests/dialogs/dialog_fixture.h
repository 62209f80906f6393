// What the dialog tests share: a headless PC in graphics mode whose screen
// holds a known pattern, and two fonts the dialogs can be told apart by.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "dialogs/dialog_fonts.h"
#include "fonts/font.h"
#include "fonts/text.h"
#include "platform/devices.h"
#include "platform/headless/headless.h"
#include "platform/pc.h"
#include "screen/framebuffer.h"
#include "tests/support/scripted_run.h"

namespace dialog_tests {

inline constexpr std::uint8_t kInterfaceBackground = 64;
inline constexpr std::uint8_t kEditedInk = 200;

// A 7 x 11 font, every advance width 7. The glyph of code c has its top row
// and left column in colour c and the rest in the background colour 64, so
// the top-left corner of every drawn glyph can be found on the screen; the
// space glyph is all background.
inline fonts::Font TestInterfaceFont() {
  fonts::Font font = fonts::MakeFont(7, 11);
  for (int c = fonts::kFirstCode; c <= fonts::kLastCode; ++c) {
    auto glyph = fonts::Glyph(font, c);
    for (int row = 0; row < 11; ++row) {
      for (int column = 0; column < 7; ++column) {
        const bool edge = (row == 0 || column == 0) && c != ' ';
        glyph[row * 7 + column] = edge ? static_cast<std::uint8_t>(c) : kInterfaceBackground;
      }
    }
    fonts::SetAdvanceWidth(font, c, 7);
  }
  return font;
}

// A 5 x 6 font of solid glyphs in colour 200: text drawn in it is unlike any
// text of the interface font.
inline fonts::Font TestEditedFont() {
  fonts::Font font = fonts::MakeFont(5, 6);
  for (int c = fonts::kFirstCode; c <= fonts::kLastCode; ++c) {
    auto glyph = fonts::Glyph(font, c);
    std::fill(glyph.begin(), glyph.end(), kEditedInk);
    fonts::SetAdvanceWidth(font, c, 5);
  }
  return font;
}

inline std::uint8_t Pattern(int x, int y) {
  return static_cast<std::uint8_t>(x * 3 + y * 5 + 1);
}
inline std::uint8_t At(int x, int y) {
  return pc::TheMachine().video[320 * y + x];
}
inline int PointerCounter() {
  return pc::TheMachine().mouse.show_counter;
}

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    screen::EnterGraphicsMode();
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 320; ++x) pc::TheMachine().video[320 * y + x] = Pattern(x, y);
    }
    dialogs::BindFonts(interface_font_, edited_font_);
    dialogs::SelectEditedFont();
  }

  static void Play(const std::string& script) { scripted_run::Schedule(script); }

  // Runs a dialog that is expected to be still waiting when the input runs
  // out, so that its box can be looked at while it is open.
  template <typename Dialog>
  static bool StillOpen(Dialog dialog) {
    const scripted_run::RunEnd end = scripted_run::Run(dialog);
    if (end.ending == scripted_run::Ending::kProgramEnded) ADD_FAILURE() << "the program ended";
    return end.ending == scripted_run::Ending::kInputExhausted;
  }

  // The number of pixels outside the rectangle that differ from the pattern.
  static int ChangedOutside(int x, int y, int width, int height) {
    int changed = 0;
    for (int py = 0; py < 200; ++py) {
      for (int px = 0; px < 320; ++px) {
        const bool inside = px >= x && px < x + width && py >= y && py < y + height;
        if (!inside && At(px, py) != Pattern(px, py)) ++changed;
      }
    }
    return changed;
  }
  static bool ScreenIsPattern() { return ChangedOutside(0, 0, 0, 0) == 0; }

  bool EditedFontCurrent() const { return &fonts::CurrentFont() == &edited_font_; }

  fonts::Font interface_font_ = TestInterfaceFont();
  fonts::Font edited_font_ = TestEditedFont();
};

}  // namespace dialog_tests
