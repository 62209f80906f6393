// The pop-up menu: a framed box with a title and numbered items, chosen with
// the mouse; and the framed box it is drawn from.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "dialogs/boxes.h"
#include "dialogs/menus.h"
#include "fonts/font.h"
#include "platform/pc.h"
#include "screen/framebuffer.h"
#include "screen/input.h"
#include "screen/text_drawing.h"

namespace dialogs {

namespace {

constexpr std::uint8_t kSeparator = '|';
constexpr std::uint8_t kFrameColour = 25;
constexpr std::uint8_t kMenuFill = 31;
constexpr std::uint8_t kHighlight = 2;
constexpr std::uint8_t kUnhighlight = 254;  // -2 as an 8-bit delta
// The title box's bottom row and the top of the item area lie at these fixed
// offsets below the menu's top, whatever the font height.
constexpr int kTitleBoxBottom = 12;
constexpr int kTitleBandBottom = 11;
constexpr int kEntryInset = 2;  // the rows' left edge and the text pen from x
constexpr std::uint32_t kCloseDelayMs = 100;

struct Menu {
  int x = 0;
  int y = 0;
  int right = 0;   // R, an 8-bit column
  int bottom = 0;  // B, an 8-bit row
  int font_height = 0;
  int items = 0;  // n: the entries after the title
};

int RowPitch(const Menu& menu) {
  return menu.font_height + 1;
}
int AreaWidth(const Menu& menu) {
  return menu.right - menu.x + 1;
}
int AreaHeight(const Menu& menu) {
  return menu.bottom - menu.y + 1;
}
int RowWidth(const Menu& menu) {
  return menu.right - menu.x - 3;
}

// R and B are kept as 8-bit values, so a menu lies within columns and rows
// 0..255. Each entry is measured from the "|" before it through its own "|".
Menu MeasureMenu(int x, int y, const fonts::Text& list) {
  Menu menu;
  menu.x = x;
  menu.y = y;
  menu.font_height = fonts::CurrentHeight();
  std::uint8_t bottom = static_cast<std::uint8_t>(y + 3);
  int widest = 0;
  int start = 1;
  int entries = 0;
  for (int i = 1; i <= list.length; ++i) {
    if (fonts::CodeAt(list, i) != kSeparator) continue;
    bottom = static_cast<std::uint8_t>(bottom + RowPitch(menu));
    widest = std::max<int>(widest, fonts::TextWidthRange(start, i, list));
    start = i;
    ++entries;
  }
  menu.right = static_cast<std::uint8_t>(x + widest);
  menu.bottom = bottom;
  menu.items = std::max(0, entries - 1);
  return menu;
}

std::vector<std::uint8_t> SaveMenuArea(const Menu& menu) {
  const int width = AreaWidth(menu), height = AreaHeight(menu);
  std::vector<std::uint8_t> saved(width > 0 && height > 0 ? static_cast<std::size_t>(width) *
                                                                static_cast<std::size_t>(height)
                                                          : 0);
  screen::GetBlock(width, height, menu.x, menu.y, saved);
  return saved;
}

// Each entry's row is filled with the font background colour and its text
// drawn keyed; the title has one extra row below it.
void DrawEntries(const Menu& menu, const fonts::Text& list) {
  const std::uint8_t background = fonts::BackgroundColour(fonts::CurrentFont());
  screen::SetTextPos(menu.x + kEntryInset, menu.y + kEntryInset);
  int start = 1;
  for (int i = 1; i <= list.length; ++i) {
    if (fonts::CodeAt(list, i) != kSeparator) continue;
    const int pen_y = screen::TextPos().y;
    screen::FillRect(RowWidth(menu), menu.font_height, menu.x + kEntryInset, pen_y, background);
    screen::DrawTextRange(start, i - 1, list);
    const int extra = (start == 1) ? 1 : 0;
    screen::SetTextPos(menu.x + kEntryInset, pen_y + RowPitch(menu) + extra);
    start = i + 1;
  }
}

void DrawMenu(const Menu& menu, const fonts::Text& list) {
  DrawBox(menu.x, menu.y, menu.right, menu.bottom, kFrameColour, kMenuFill);
  DrawBox(menu.x + 1, menu.y + 1, menu.right - 1, menu.y + kTitleBoxBottom, kFrameColour,
          kMenuFill);
  DrawEntries(menu, list);
}

void ShadeItem(const Menu& menu, int item, std::uint8_t delta) {
  screen::ShadeBlock(RowWidth(menu), menu.font_height, menu.x + kEntryInset,
                     menu.y + 3 + item * RowPitch(menu), delta);
}

// The pointer area in which the highlight follows the pointer: inside the
// frame's columns, below the title's fixed band and above the bottom margin.
bool InItemArea(const Menu& menu, int px, int py) {
  return menu.x < px && px < menu.right && menu.y + kTitleBandBottom < py && py < menu.bottom - 3;
}

// An item's band starts three rows above its text.
bool OutsideBand(const Menu& menu, int item, int py) {
  return py < menu.y + item * RowPitch(menu) || py > menu.y + (item + 1) * RowPitch(menu);
}

// The item under a freshly read pointer row. A row that moved out of the item
// rows since the area test keeps the highlight on an item of the menu, so it
// never shades outside the box.
int ItemAtRow(const Menu& menu, int row) {
  const int item = (row - menu.y) / RowPitch(menu);
  return std::max(1, std::min(menu.items, item));
}

struct MenuAnswer {
  int highlighted = 1;
  bool released_on_item = false;  // chosen by letting go of the opening press
};

// Moves the highlight with the pointer; keys are not looked at. A press held
// from before the menu (the one that opened it) chooses the item it is
// released on; released elsewhere, on the title or outside, it chooses
// nothing and the menu waits for a click. Otherwise the menu ends when the
// left button alone is down. The last position sampled is stored for the
// click test.
MenuAnswer PollMenu(const Menu& menu) {
  MenuAnswer answer;
  bool first_pass = true;
  bool opening_press_held = false;
  for (;;) {
    const screen::PointerSample sample = screen::SamplePointer();
    const std::uint16_t px = sample.x;
    const std::uint16_t py = sample.y;
    screen::StoreLastPointer(px, py);
    if (InItemArea(menu, px, py) && OutsideBand(menu, answer.highlighted, py)) {
      screen::MouseHide();
      ShadeItem(menu, answer.highlighted, kUnhighlight);
      answer.highlighted = ItemAtRow(menu, py);
      ShadeItem(menu, answer.highlighted, kHighlight);
      screen::MouseShow();
    }
    const std::uint16_t buttons = sample.buttons;
    if (first_pass) opening_press_held = buttons != 0;
    first_pass = false;
    if (opening_press_held) {
      if (buttons != 0) continue;
      opening_press_held = false;
      answer.released_on_item = InItemArea(menu, px, py);
      if (answer.released_on_item) return answer;
      continue;
    }
    if (buttons == pc::kButtonLeft) return answer;
  }
}

// The result of a click: the highlighted item if the click lay anywhere in
// the box (frame and title included), else 0. The click's button is let go
// of first; typed keys are dropped.
std::uint8_t ClickResult(const Menu& menu, int highlighted) {
  while (screen::KeyWaiting()) screen::TakeKey();
  screen::WaitForButtonsUp();
  const bool inside = screen::MouseInRect(
      static_cast<std::uint16_t>(AreaWidth(menu)), static_cast<std::uint16_t>(AreaHeight(menu)),
      static_cast<std::uint16_t>(menu.x), static_cast<std::uint16_t>(menu.y));
  return static_cast<std::uint8_t>(inside ? highlighted : 0);
}

}  // namespace

std::uint8_t PopupMenu(int x, int y, const fonts::Text& list) {
  const Menu menu = MeasureMenu(x, y, list);
  screen::MouseHide();
  const std::vector<std::uint8_t> saved = SaveMenuArea(menu);
  DrawMenu(menu, list);
  ShadeItem(menu, 1, kHighlight);
  screen::MouseShow();

  const MenuAnswer answer = PollMenu(menu);
  const std::uint8_t result = answer.released_on_item
                                  ? static_cast<std::uint8_t>(answer.highlighted)
                                  : ClickResult(menu, answer.highlighted);

  pc::Delay(kCloseDelayMs);
  screen::MouseHide();
  screen::PutBlock(AreaWidth(menu), AreaHeight(menu), x, y, saved);
  screen::MouseShow();
  return result;
}

}  // namespace dialogs
