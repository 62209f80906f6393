// A run after ResetEveryLayer starts as the first run in the process did.
#include <gtest/gtest.h>

#include "converter/sample_display.h"
#include "editor/state.h"
#include "fonts/font.h"
#include "platform/headless/headless.h"
#include "screen/input.h"
#include "screen/text_drawing.h"
#include "tools/program_entry.h"
#include "tools/script.h"

namespace {

struct RunSeen {
  int status = 0;
  std::vector<std::uint8_t> screen;
  std::string title;
  std::size_t tones = 0;
  std::size_t port_writes = 0;
};

// Paints in the grid, opens the first menu and leaves the program running.
RunSeen PlayEditorSession() {
  glyphplay::ResetEveryLayer();
  const auto script = glyphplay::ParseScript(
      "wait 200\nclick 30 60\nclick 40 70\nclick 260 20\nwait 300\nclick 160 100\nwait 300\n");
  EXPECT_TRUE(script.ok) << script.error;
  headless::Schedule(script.steps);
  RunSeen seen;
  seen.status = glyphplay::PlayProgram("glyphora");
  seen.screen = headless::ScreenRgb();
  seen.title = headless::WindowTitle();
  seen.tones = headless::Tones().size();
  seen.port_writes = headless::PortLog().size();
  return seen;
}

TEST(SecondRun, SeesWhatTheFirstSaw) {
  const RunSeen first = PlayEditorSession();
  const RunSeen second = PlayEditorSession();
  EXPECT_EQ(second.status, first.status);
  EXPECT_EQ(second.screen, first.screen);
  EXPECT_EQ(second.title, first.title);
  EXPECT_FALSE(first.title.empty());
  EXPECT_EQ(second.tones, first.tones);
  EXPECT_EQ(second.port_writes, first.port_writes);
}

TEST(SecondRun, EveryLayerIsBackAtItsStart) {
  PlayEditorSession();
  ASSERT_NE(fonts::CurrentWidth(), 0);
  glyphplay::ResetEveryLayer();
  EXPECT_EQ(fonts::CurrentWidth(), 0);
  EXPECT_EQ(fonts::CurrentHeight(), 0);
  EXPECT_EQ(screen::TextPos().x, 0);
  EXPECT_EQ(screen::TextPos().y, 0);
  EXPECT_TRUE(editor::Editor().edited_font.bytes.empty());
  EXPECT_TRUE(editor::Editor().kept_font.empty());
  EXPECT_TRUE(editor::Editor().window_title.empty());
  EXPECT_TRUE(screen::MouseInRect(1, 1, 0, 0));  // the last stored pointer is (0, 0)
  EXPECT_EQ(headless::NowMs(), 0u);
}

}  // namespace
