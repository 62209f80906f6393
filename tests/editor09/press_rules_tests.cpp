// One press does one thing in glyphora09: the rules both editors keep, with
// glyphora09's fixed boxes at (198, 0) in place of menus; and Escape and an
// empty name leave the prompts.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "editor/window_title.h"
#include "glyphora09_run.h"
#include "tests/editor/press_rules.h"

namespace press_rules {
namespace {

using glyphora09_tests::kColourCell;
using glyphora09_tests::kFontCell;

// The fixed boxes at (198, 0) are filled with colour 20 while they are open.
bool BoxOpen() {
  return PixelAt(198, 0) == 20 && PixelAt(247, 36) == 20;
}
bool FontBoxOpen() {
  return BoxOpen() && PixelAt(247, 60) == 20;
}

std::vector<WaitCase> WaitCases() {
  const std::string font_box = kFontCell + Wait(300);
  const std::string colour_box = kColourCell + Wait(300);
  const auto title_is = [](std::string_view title) {
    return [title] { return headless::WindowTitle() == title && Unchanged(); };
  };
  const auto picked = [colour = InkOfA().colour](std::optional<int>) {
    return editor::Editor().current_colour == colour;
  };
  return {
      {"FONT",
       "",
       {260, 41},
       FontBoxOpen,
       Press(220, 29),  // CLEAR
       [](std::optional<int>) { return GlyphsAll(0); }},
      {"COLOR",
       "",
       {300, 41},
       BoxOpen,
       Press(220, 30),  // SWAP: the pick waits
       [](std::optional<int>) { return headless::WindowTitle() == editor::kColourPickWaitTitle; }},
      {"LOAD's Really?",
       "",
       {260, 17},
       BoxOpen,
       Press(220, 17),  // the name prompt
       [](std::optional<int>) { return PixelAt(12, 50) == 20; }},
      {"QUIT's Really?",
       "",
       {260, 5},
       BoxOpen,
       Press(220, 17),
       [](std::optional<int> ended) { return ended == 0; }},
      {"COPY",
       "",
       {300, 5},
       title_is(editor::kCopyWaitTitle),
       Press(125, 40),
       [](std::optional<int>) {
         return std::ranges::equal(fonts::Glyph(editor::Editor().edited_font, 'B'),
                                   fonts::Glyph(editor::InterfaceFont(), 'A'));
       }},
      {"SWAP",
       "",
       {300, 17},
       title_is(editor::kSwapWaitTitle),
       Press(125, 40),
       [](std::optional<int>) {
         return std::ranges::equal(fonts::Glyph(editor::Editor().edited_font, 'A'),
                                   fonts::Glyph(editor::InterfaceFont(), 'B'));
       }},
      {"FONT > SHIFT",
       font_box,
       {220, 17},
       title_is(editor::kShiftWaitTitle),
       Press(213, 75),
       [](std::optional<int>) {  // one step: a 30 ms press is let go of within its pause
         return editor::Editor().edited_font.bytes ==
                editor_tests::EveryGlyphRotatedUp(editor::InterfaceFont(), 1).bytes;
       }},
      {"the colour box",
       "",
       {260, 80},
       title_is(editor::kColourPickWaitTitle),
       PressOnInk(),
       picked},
      {"COLOR > REPLACE",
       colour_box,
       {220, 17},
       title_is(editor::kColourPickWaitTitle),
       PressOnInk(),
       picked},
      {"COLOR > SWAP",
       colour_box,
       {220, 30},
       title_is(editor::kColourPickWaitTitle),
       PressOnInk(),
       picked},
  };
}

std::vector<DragCase> DragCases() {
  return {
      {"FONT > CLEAR", {260, 41}, {220, 29}, 300, std::nullopt, [] { return GlyphsAll(0); }},
      {"COLOR > SWAP",
       {300, 41},
       {220, 30},
       400,
       std::nullopt,
       [] { return headless::WindowTitle() == editor::kColourPickWaitTitle; }},
      {"QUIT, YEAH!!!", {260, 5}, {220, 17}, 300, 0, nullptr},
      {"QUIT, NNNO...", {260, 5}, {220, 29}, 300, std::nullopt, [] { return !BoxOpen(); }},
  };
}

PressProfile Glyphora09Profile() {
  PressProfile profile;
  profile.name = "glyphora09";
  profile.run = [](const std::string& script) {
    return editor_tests::RunScripted(script, [] { glyphora09::RunProgram(); });
  };
  profile.prepare = glyphora09_tests::WriteDataFiles;
  profile.start_files = {glyphora09::kDataFileName, glyphora09::kPaletteFileName};
  profile.start = Wait(10);
  profile.frame_colour = 20;
  profile.name_prompt = {12, 50};
  profile.save_clicks = 0;  // SAVE is silent
  profile.wait_cases = WaitCases;
  profile.drag_cases = DragCases;
  profile.font_cell = {260, 41};
  profile.off_font_items = {{220, 5}, {220, 100}};  // the title; off the box
  profile.font_menu_open = FontBoxOpen;
  profile.clear_item = {220, 29};
  return profile;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Glyphora09, PressRules, ::testing::Values(Glyphora09Profile()));

}  // namespace press_rules

// Escape and an empty name leave glyphora09's prompts.
namespace glyphora09_tests {
namespace {

using PressRules09 = Glyphora09Test;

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
