// The screen in graphics mode with a font whose glyphs say their codes, so
// that a pixel of the framebuffer tells which glyph was drawn there.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "fonts/font.h"
#include "platform/headless/headless.h"
#include "platform/pc.h"
#include "screen/framebuffer.h"
#include "tests/support/scripted_run.h"

namespace text_fixture {

// A 7 x 11 font whose glyph of code c is filled with colour c, background 64
// in the space glyph, every advance width 7.
inline fonts::Font CodeColouredFont() {
  fonts::Font font = fonts::MakeFont(7, 11);
  for (int c = 32; c <= 169; ++c) {
    auto glyph = fonts::Glyph(font, c);
    std::fill(glyph.begin(), glyph.end(), static_cast<std::uint8_t>(c == 32 ? 64 : c));
    fonts::SetAdvanceWidth(font, c, 7);
  }
  return font;
}

class OnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    screen::EnterGraphicsMode();
    fonts::SelectFont(font_);
  }
  static void Play(const char* script) { scripted_run::Schedule(script); }
  static std::uint8_t At(int x, int y) { return pc::VideoMemory()[320 * y + x]; }
  fonts::Font font_ = CodeColouredFont();
};

}  // namespace text_fixture
