// The pop-up menu, the confirmation menu and the framed box.
#include <vector>

#include "dialog_fixture.h"
#include "dialogs/boxes.h"
#include "dialogs/dialog_fonts.h"
#include "dialogs/menus.h"
#include "screen/input.h"

namespace dialog_tests {
namespace {

const fonts::Text kReally = fonts::MakeText("Really?|YEAH!!!|NNNO...|");
const fonts::Text kLoad = fonts::MakeText("Load...|Font *.FON|Bitmap *.BMP|Palette *.PAL|");

// A click at (x, y): pressed at 10 ms, released at 40 ms, input until 240 ms.
std::string ClickAt(int x, int y) {
  return "move " + std::to_string(x) + " " + std::to_string(y) +
         "\nwait 10\ndown\nwait 30\nup\nwait 200\n";
}

// The confirmation menu's box is (170, 20)-(233, 59); item k's row band is
// filled at rows 23 + 12k .. 33 + 12k, columns 172..231.
constexpr int kBandColumn = 231;  // right of every item text
int BandRow(int item) {
  return 23 + 12 * item + 5;
}

class Menu : public DialogTest {
 protected:
  std::uint8_t OpenReally() {
    dialogs::SelectInterfaceFont();
    return dialogs::PopupMenu(170, 20, kReally);
  }
  // Which of the two items has its band raised by 2 (0: neither or both).
  static int HighlightedBand() {
    const bool first = At(kBandColumn, BandRow(1)) == kInterfaceBackground + 2;
    const bool second = At(kBandColumn, BandRow(2)) == kInterfaceBackground + 2;
    if (first == second) return 0;
    return first ? 1 : 2;
  }
};

TEST_F(Menu, ConfirmDrawsItsBoxTitleAndItems) {
  Play("wait 5\n");
  ASSERT_TRUE(StillOpen([] { dialogs::Confirm(); }));

  for (auto [x, y] : {std::pair{170, 20}, {233, 20}, {170, 59}, {233, 59}, {200, 20}, {170, 40}})
    EXPECT_EQ(At(x, y), 25) << x << "," << y;
  // The title box (171, 21)-(232, 32); the title's row covers its bottom edge
  // between the side columns.
  for (auto [x, y] : {std::pair{171, 21}, {232, 21}, {171, 32}, {232, 32}, {200, 21}})
    EXPECT_EQ(At(x, y), 25) << x << "," << y;
  EXPECT_EQ(At(225, 32), kInterfaceBackground);
  // The menu fill between and around the rows.
  for (auto [x, y] : {std::pair{171, 40}, {232, 40}, {200, 33}, {200, 34}, {200, 46}, {200, 58}})
    EXPECT_EQ(At(x, y), 31) << x << "," << y;

  // Texts at (172, 22), (172, 35) and (172, 47), drawn keyed on rows of 64.
  EXPECT_EQ(At(172, 22), 'R');
  EXPECT_EQ(At(178, 22), 'R');
  EXPECT_EQ(At(179, 22), 'e');
  EXPECT_EQ(At(173, 23), kInterfaceBackground);
  EXPECT_EQ(At(172, 35), 'Y' + 2);  // item 1 is highlighted when the menu opens
  EXPECT_EQ(At(172, 47), 'N');
  EXPECT_EQ(HighlightedBand(), 1);
  EXPECT_EQ(At(225, 45), kInterfaceBackground + 2);  // the band is the row's 11 rows
  EXPECT_EQ(At(225, 46), 31);

  EXPECT_EQ(ChangedOutside(170, 20, 64, 40), 0);
  EXPECT_EQ(PointerCounter(), -1);  // shown again while the menu polls
}

TEST_F(Menu, ClickChoosesTheHighlightedItemInsideTheBox) {
  struct Case {
    const char* what;
    std::string script;
    std::uint8_t item;
  };
  const Case cases[] = {
      {"item 1", ClickAt(200, 38), 1},
      {"item 2", ClickAt(200, 50), 2},
      {"title, just opened", ClickAt(200, 25), 1},
      {"top-left frame pixel", ClickAt(170, 20), 1},
      {"bottom-right frame pixel", ClickAt(233, 59), 1},
      {"right of the box", ClickAt(234, 40), 0},
      {"below the box", ClickAt(200, 60), 0},
      {"far outside", ClickAt(100, 100), 0},
      {"title after item 2", "move 200 50\nwait 10\n" + ClickAt(200, 25), 2},
      {"item 1 after item 2", "move 200 50\nwait 10\n" + ClickAt(200, 38), 1},
  };
  for (const Case& c : cases) {
    SetUp();
    Play(c.script);
    EXPECT_EQ(OpenReally(), c.item) << c.what;
    EXPECT_TRUE(ScreenIsPattern()) << c.what;
    EXPECT_EQ(PointerCounter(), -1) << c.what;
  }
}

TEST_F(Menu, HighlightFollowsThePointerWithHysteresis) {
  struct Case {
    int x1, y1, x2, y2;
    int highlighted;
  };
  const Case cases[] = {
      {200, 38, 200, 44, 1},  // row 44 still belongs to item 1 coming down
      {200, 38, 200, 45, 2},
      {200, 50, 200, 44, 2},  // and to item 2 coming up
      {200, 50, 200, 43, 1},
      {200, 50, 200, 32, 1},  // the item area starts below the title's row
                              // 31
      {200, 50, 200, 31, 2},
      {200, 38, 200, 55, 2},  // and ends above row B - 3 = 56
      {200, 38, 200, 56, 1},
      {200, 50, 171, 38, 1},  // columns 171..232, inside the frame
      {200, 50, 170, 38, 2},
      {200, 50, 232, 38, 1},
      {200, 50, 233, 38, 2},
  };
  for (const Case& c : cases) {
    SetUp();
    Play("move " + std::to_string(c.x1) + " " + std::to_string(c.y1) + "\nwait 10\nmove " +
         std::to_string(c.x2) + " " + std::to_string(c.y2) + "\nwait 10\n");
    ASSERT_TRUE(StillOpen([this] { OpenReally(); }));
    EXPECT_EQ(HighlightedBand(), c.highlighted)
        << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
  }
}

// +2 then -2 lowers by 2 the pixels whose low four bits are 14 or 15: in
// "NNNO..." the N (0x4E), O (0x4F) and . (0x2E) glyph pixels.
TEST_F(Menu, LeavingAnItemLowersItsBrightestPixelsUntilTheMenuCloses) {
  Play("move 200 50\nwait 10\nmove 200 38\nwait 10\n");
  ASSERT_TRUE(StillOpen([this] { OpenReally(); }));
  EXPECT_EQ(At(172, 47), 'N' - 2);
  EXPECT_EQ(At(193, 47), 'O' - 2);
  EXPECT_EQ(At(200, 47), '.' - 2);
  EXPECT_EQ(At(kBandColumn, BandRow(2)), kInterfaceBackground);  // 64 + 2 - 2
  EXPECT_EQ(At(172, 35), 'Y' + 2);
}

TEST_F(Menu, OnlyTheLeftButtonAloneEndsTheMenu) {
  // Right, middle and left-with-right on item 2; then a left click on item 1.
  Play(
      "move 200 50\nwait 10\ndown right\nwait 30\nup right\nwait 10\n"
      "down middle\nwait 30\nup middle\nwait 10\n"
      "down right\nwait 10\ndown left\nwait 30\nup left\nwait 10\nup right\nwait 10\n" +
      ClickAt(200, 38));
  EXPECT_EQ(OpenReally(), 1);
  EXPECT_TRUE(ScreenIsPattern());
}

TEST_F(Menu, KeysTypedWhileOpenAreDropped) {
  Play("wait 10\ntype abc\nkey enter\n" + ClickAt(200, 50));
  EXPECT_EQ(OpenReally(), 2);
  EXPECT_FALSE(screen::KeyWaiting());
  EXPECT_TRUE(ScreenIsPattern());
}

TEST_F(Menu, ConfirmAnswersClicksSoundsAndLeavesTheEditedFont) {
  struct Case {
    int x, y;
    bool confirmed;
  };
  const Case cases[] = {{200, 25, true}, {200, 38, true}, {200, 50, false}, {100, 100, false}};
  for (const Case& c : cases) {
    SetUp();
    Play(ClickAt(c.x, c.y));
    EXPECT_EQ(dialogs::Confirm(), c.confirmed) << c.x << "," << c.y;
    ASSERT_EQ(headless::Tones().size(), 1u);
    const headless::Tone tone = headless::Tones()[0];
    EXPECT_EQ(tone.frequency_hz, 200u);
    EXPECT_EQ(tone.start_ms, 140u);  // after the menu's 100 ms close delay
    EXPECT_EQ(tone.length_ms, 100u);
    EXPECT_EQ(headless::NowMs(), 240u);
    EXPECT_TRUE(EditedFontCurrent());
    EXPECT_TRUE(ScreenIsPattern());
    EXPECT_EQ(PointerCounter(), -1);
  }
}

TEST_F(Menu, LoadMenuEndsAtColumn255) {
  Play("wait 5\n");
  ASSERT_TRUE(StillOpen([] {
    dialogs::SelectInterfaceFont();
    dialogs::PopupMenu(150, 20, kLoad);
  }));
  // "|Palette *.PAL|" measures 105: R = 255; four entries: B = 23 + 4 * 12.
  for (auto [x, y] : {std::pair{150, 20}, {255, 20}, {150, 71}, {255, 71}})
    EXPECT_EQ(At(x, y), 25) << x << "," << y;
  EXPECT_EQ(At(253, BandRow(1)), kInterfaceBackground + 2);
  EXPECT_EQ(At(254, BandRow(1)), 31);
  EXPECT_EQ(At(152, 23 + 3 * 12), 'P');
  EXPECT_EQ(ChangedOutside(150, 20, 106, 52), 0);
}

// The edited font is 6 high with background 200: rows 7 apart, item k's row
// at y + 3 + 7k filled with 200. The title box's bottom row (y + 12) and the
// top of the item area (below y + 11) stay where they are.
TEST_F(Menu, RowsFollowTheCurrentFontButTheTitleBandIsFixed) {
  Play("move 200 37\nwait 10\nmove 200 30\nwait 10\n");
  ASSERT_TRUE(StillOpen([] { dialogs::PopupMenu(170, 20, kReally); }));
  EXPECT_EQ(At(171, 32), 25);
  EXPECT_EQ(At(210, 38), kEditedInk + 2);         // item 2 at rows 37..42 keeps the highlight
  EXPECT_EQ(At(210, 31), kEditedInk);             // row 30 lies above the item area
  EXPECT_EQ(At(215, 40), 25);                     // R = 170 + 45
  EXPECT_EQ(ChangedOutside(170, 20, 46, 25), 0);  // B = 23 + 3 * 7
}

TEST(DrawBox, FramesTheOuterRowsAndColumnsAroundTheFill) {
  headless::Reset();
  screen::EnterGraphicsMode();
  dialogs::DrawBox(10, 20, 14, 23, 25, 31);
  for (int y = 19; y <= 24; ++y) {
    for (int x = 9; x <= 15; ++x) {
      const bool inside = x >= 10 && x <= 14 && y >= 20 && y <= 23;
      const bool edge = x == 10 || x == 14 || y == 20 || y == 23;
      EXPECT_EQ(At(x, y), inside ? (edge ? 25 : 31) : 0) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace dialog_tests
