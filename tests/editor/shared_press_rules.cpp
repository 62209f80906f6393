// One press does one thing, in both editors: a menu or a command that waits
// for a press never takes the press that opened it, however long that press
// is held; a menu opened by a held press takes the item that press is let go
// of on; a held SAVE asks for the name once. Each editor's test binary
// compiles this file and names its profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "tests/editor/press_rules.h"
#include "tests/support/scratch_directory.h"

namespace press_rules {
namespace {

// The opening press held 30 to 700 ms: the dialog or command still waits
// 400 ms after its release, and the next press is its answer (600 ms after
// the release, past the colour pick's pause).
TEST_P(PressRules, NothingTakesThePressThatOpenedItHoweverLongItIsHeld) {
  const PressProfile& profile = GetParam();
  for (const WaitCase& c : profile.wait_cases()) {
    for (const int hold_ms : kHoldTimes) {
      SCOPED_TRACE(std::string(c.what) + ", held " + std::to_string(hold_ms) + " ms");
      const std::string opened = profile.start + c.before + Press(c.at, hold_ms) + Wait(400);
      EXPECT_EQ(Run(opened), std::nullopt);
      EXPECT_TRUE(c.waiting());
      const std::optional<int> ended = Run(opened + Wait(200) + c.answer + Wait(400));
      EXPECT_TRUE(c.answered(ended));
    }
  }
}

// Pressed on a menu cell, dragged to an item and let go of there: the item
// runs. Let go of on the title or outside, the menu stays open for a click.
TEST_P(PressRules, PressDragReleaseOnAMenuItemChoosesIt) {
  const PressProfile& profile = GetParam();
  for (const DragCase& c : profile.drag_cases()) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Run(profile.start + Drag(c.from, c.to) + Wait(c.wait_ms)), c.ended);
    if (c.done) {
      EXPECT_TRUE(c.done());
    }
  }
  for (const Place off : profile.off_font_items) {
    SCOPED_TRACE("let go of at " + std::to_string(off.x) + "," + std::to_string(off.y));
    const std::string let_go = profile.start + Drag(profile.font_cell, off) + Wait(300);
    EXPECT_EQ(Run(let_go), std::nullopt);
    EXPECT_TRUE(profile.font_menu_open() && Unchanged());
    Run(let_go + Press(profile.clear_item) + Wait(300));
    EXPECT_TRUE(GlyphsAll(0));
  }
}

// The press on SAVE is still down while the name is typed; after Enter the
// main loop does not ask again.
TEST_P(PressRules, AHeldSaveAsksForTheNameOnce) {
  const PressProfile& profile = GetParam();
  const std::string script = profile.start + "move 260 29\nwait 5\ndown\nwait 200\n" +
                             "type held\nwait 100\nkey enter\nwait 400\nup\nwait 400\n";
  EXPECT_EQ(Run(script), std::nullopt);
  std::vector<std::string> files = profile.start_files;
  files.emplace_back("held.fon");
  std::ranges::sort(files);
  EXPECT_EQ(test_files::Entries("."), files);
  EXPECT_NE(PixelAt(profile.name_prompt.x, profile.name_prompt.y), profile.frame_colour)
      << "a second prompt";
  EXPECT_EQ(editor_tests::ClickTones().size(), profile.save_clicks);
  EXPECT_EQ(headless::WindowTitle(), profile.name + " \u2014 held.fon");
}

}  // namespace
}  // namespace press_rules
