// One press does one thing in glyphora09: its fixed boxes and the commands
// that wait for a press take the next press, however long the opening one
// is held, or the item that press is let go of on; a held SAVE asks once;
// Escape and an empty name leave the prompts; the window title.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/window_title.h"
#include "glyphora09_run.h"

namespace glyphora09_tests {
namespace {

using PressRules09 = Glyphora09Test;

constexpr int kHoldTimes[] = {30, 120, 300, 700};

// The fixed boxes at (198, 0) are filled with colour 20 while they are open.
bool BoxOpen() {
  return PixelAt(198, 0) == 20 && PixelAt(247, 36) == 20;
}
bool FontBoxOpen() {
  return BoxOpen() && PixelAt(247, 60) == 20;
}
bool Unchanged() {
  return editor::Editor().edited_font.bytes == editor::InterfaceFont().bytes;
}
bool GlyphsAll(std::uint8_t colour) {
  const auto& bytes = editor::Editor().edited_font.bytes;
  return std::all_of(bytes.begin() + fonts::kGlyphsOffset, bytes.end(),
                     [colour](std::uint8_t b) { return b == colour; });
}

struct Ink {
  int column = 0, row = 0;
  std::uint8_t colour = 0;
};
Ink InkOfA() {
  const auto a = fonts::Glyph(editor::InterfaceFont(), 65);
  for (int i = 0; i < 77; ++i) {
    if (a[i] != a[0]) return {i % 7, i / 7, a[i]};
  }
  return {};
}

struct WaitCase {
  const char* what;
  std::string before;
  int x, y;  // the opening press
  std::function<bool()> waiting;
  std::string answer;
  std::function<bool(std::optional<int>)> answered;
};

std::vector<WaitCase> WaitCases() {
  const Ink ink = InkOfA();
  const std::string on_ink = Press(203 + 5 * ink.column, 111 + 5 * ink.row);
  const std::string font_box = kFontCell + Wait(300);
  const std::string colour_box = kColourCell + Wait(300);
  const auto title_is = [](std::string_view title) {
    return [title] { return headless::WindowTitle() == title && Unchanged(); };
  };
  const auto picked = [colour = ink.colour](std::optional<int>) {
    return editor::Editor().current_colour == colour;
  };
  return {
      {"FONT", "", 260, 41, FontBoxOpen, Press(220, 29),  // CLEAR
       [](std::optional<int>) { return GlyphsAll(0); }},
      {"COLOR", "", 300, 41, BoxOpen, Press(220, 30),  // SWAP: the pick waits
       [](std::optional<int>) { return headless::WindowTitle() == editor::kColourPickWaitTitle; }},
      {"LOAD's Really?", "", 260, 17, BoxOpen, Press(220, 17),  // the name prompt
       [](std::optional<int>) { return PixelAt(12, 50) == 20; }},
      {"QUIT's Really?", "", 260, 5, BoxOpen, Press(220, 17),
       [](std::optional<int> ended) { return ended == 0; }},
      {"COPY", "", 300, 5, title_is(editor::kCopyWaitTitle), Press(125, 40),
       [](std::optional<int>) {
         return std::ranges::equal(fonts::Glyph(editor::Editor().edited_font, 'B'),
                                   fonts::Glyph(editor::InterfaceFont(), 'A'));
       }},
      {"SWAP", "", 300, 17, title_is(editor::kSwapWaitTitle), Press(125, 40),
       [](std::optional<int>) {
         return std::ranges::equal(fonts::Glyph(editor::Editor().edited_font, 'A'),
                                   fonts::Glyph(editor::InterfaceFont(), 'B'));
       }},
      {"FONT > SHIFT", font_box, 220, 17, title_is(editor::kShiftWaitTitle), Press(213, 75),
       [](std::optional<int>) {  // one step: a 30 ms press is let go of within its pause
         return editor::Editor().edited_font.bytes ==
                editor_tests::EveryGlyphRotatedUp(editor::InterfaceFont(), 1).bytes;
       }},
      {"the colour box", "", 260, 80, title_is(editor::kColourPickWaitTitle), on_ink, picked},
      {"COLOR > REPLACE", colour_box, 220, 17, title_is(editor::kColourPickWaitTitle), on_ink,
       picked},
      {"COLOR > SWAP", colour_box, 220, 30, title_is(editor::kColourPickWaitTitle), on_ink, picked},
  };
}

TEST_F(PressRules09, NothingTakesThePressThatOpenedItHoweverLongItIsHeld) {
  for (const WaitCase& c : WaitCases()) {
    for (const int hold_ms : kHoldTimes) {
      SCOPED_TRACE(std::string(c.what) + ", held " + std::to_string(hold_ms) + " ms");
      const std::string opened = Wait(10) + c.before + Press(c.x, c.y, hold_ms) + Wait(400);
      EXPECT_EQ(Run(opened), std::nullopt);
      EXPECT_TRUE(c.waiting());
      const std::optional<int> ended = Run(opened + Wait(200) + c.answer + Wait(400));
      EXPECT_TRUE(c.answered(ended));
    }
  }
}

std::string Drag(int x1, int y1, int x2, int y2) {
  return "move " + std::to_string(x1) + " " + std::to_string(y1) + "\nwait 5\ndown\nwait 150\n" +
         "move " + std::to_string(x2) + " " + std::to_string(y2) + "\nwait 150\nup\n";
}

TEST_F(PressRules09, PressDragReleaseOnABoxItemChoosesIt) {
  EXPECT_EQ(Run(Wait(10) + Drag(260, 41, 220, 29) + Wait(300)), std::nullopt);
  EXPECT_TRUE(GlyphsAll(0));  // FONT > CLEAR
  EXPECT_EQ(Run(Wait(10) + Drag(300, 41, 220, 30) + Wait(400)), std::nullopt);
  EXPECT_EQ(headless::WindowTitle(), editor::kColourPickWaitTitle);            // COLOR > SWAP
  EXPECT_EQ(Run(Wait(10) + Drag(260, 5, 220, 17) + Wait(300)), 0);             // QUIT, YEAH!!!
  EXPECT_EQ(Run(Wait(10) + Drag(260, 5, 220, 29) + Wait(300)), std::nullopt);  // NNNO...
  EXPECT_FALSE(BoxOpen());
  // Let go of on the title or off the box: the box waits for a press.
  for (const int row : {5, 100}) {
    const std::string let_go = Wait(10) + Drag(260, 41, 220, row) + Wait(300);
    EXPECT_EQ(Run(let_go), std::nullopt) << row;
    EXPECT_TRUE(FontBoxOpen() && Unchanged()) << row;
    Run(let_go + Press(220, 29) + Wait(300));
    EXPECT_TRUE(GlyphsAll(0)) << row;
  }
}

TEST_F(PressRules09, AHeldSaveAsksForTheNameOnce) {
  const std::string script =
      Wait(10) + "move 260 29\nwait 5\ndown\nwait 200\ntype held\nwait 100\nkey enter\n" +
      "wait 400\nup\nwait 400\n";
  EXPECT_EQ(Run(script), std::nullopt);
  EXPECT_TRUE(test_files::ReadBytes("held.fon").has_value());
  EXPECT_NE(PixelAt(12, 50), 20);  // no second prompt
  EXPECT_EQ(headless::WindowTitle(), "glyphora09 \u2014 held.fon");
}

TEST_F(PressRules09, EscapeAndAnEmptyNameChangeNothing) {
  const std::string painted = Wait(10) + Press(203, 111) + Wait(50);
  const std::string escape = "wait 60\nkey escape\nwait 300\n";
  const std::string resize = kFontCell + BoxPress(220, 41) + kYeah + Wait(200);
  struct Case {
    const char* what;
    std::string steps;
  } cases[] = {
      {"SAVE, Escape", kSaveCell + Wait(200) + "type x\n" + escape},
      {"SAVE, empty", kSaveCell + TypeLine("") + Wait(300)},
      {"LOAD, Escape", kLoadCell + kYeah + Wait(200) + "type x\n" + escape},
      {"LOAD, empty", kLoadCell + kYeah + TypeLine("") + Wait(300)},
      {"RESIZE, Escape at the width", resize + "type 9\n" + escape},
      {"RESIZE, Escape at the height", resize + TypeLine("9") + Wait(200) + "type 9\n" + escape},
  };
  EXPECT_EQ(Run(painted), std::nullopt);
  const auto font = Edited().bytes;
  const auto screen = Video();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Run(painted + c.steps), std::nullopt);
    EXPECT_EQ(Entries("."), (std::vector<std::string>{"glyphora.dat", "glyphora.pal"}));
    EXPECT_EQ(Edited().bytes, font);
    EXPECT_EQ(Video(), screen);
    EXPECT_EQ(headless::WindowTitle(), "glyphora09 \u2014 untitled*");
  }
}

}  // namespace
}  // namespace glyphora09_tests
