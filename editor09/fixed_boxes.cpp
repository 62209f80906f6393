// The fixed boxes at the top of the screen: the confirmation and the COLOR and
// FONT menus. Each is drawn over the screen and answered by a press: the one
// that opened it counts where it is released if that is on the box's items,
// else the next press anywhere does. A box leaves its area in the screen
// background; nothing under it is saved.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "dialogs/boxes.h"
#include "dialogs/click_sound.h"
#include "dialogs/menus.h"
#include "editor/commands.h"
#include "editor/menu_bar.h"
#include "editor/panels.h"
#include "editor/state.h"
#include "editor09/commands.h"
#include "screen/framebuffer.h"
#include "screen/input.h"

namespace glyphora09 {

namespace {

using editor::Editor;

constexpr int kBoxLeft = 198;
constexpr int kBoxTop = 0;
constexpr int kBoxWidth = 50;
constexpr int kBoxPressRight = 246;
constexpr int kLineLeft = 199;
constexpr int kLineTop = 1;
constexpr std::uint8_t kBoxColour = 20;

// The press rows of every box's items start under its title.
constexpr int kItemsTop = 12;

// One line of a box under its title: the label, padded to seven characters
// (the blanks are drawn as opaque space glyphs), and what it runs.
struct BoxItem {
  std::string_view label;
  void (*action)();
};

// A box: its title line, its items, and the rows that answer it. The item of
// a press at row y counts up from count_row: item (n - (count_row - y) div
// 12) of the n, so a row above the first item's band is no item (0).
struct FixedBox {
  std::string_view title;
  std::span<const BoxItem> items;
  int items_bottom;
  int count_row;
};

// RESIZE asks the confirmation first.
void ConfirmAndResizeFont() {
  if (Confirm()) editor::ResizeFont();
}

constexpr BoxItem kConfirmItems[] = {{"YEAH!!!", nullptr}, {"NNNO...", nullptr}};
constexpr BoxItem kColourItems[] = {{"REPLACE", editor::ReplaceColour},
                                    {"SWAP   ", editor::SwapColours}};
constexpr BoxItem kFontItems[] = {{"SHIFT  ", editor::ShiftAllGlyphs},
                                  {"CLEAR  ", editor::ClearAllGlyphs},
                                  {"RESIZE ", ConfirmAndResizeFont},
                                  {"CZECH  ", editor::AddCzechLetters}};

constexpr FixedBox kConfirmBox = {"Really?", kConfirmItems, 35, 35};
// The COLOR box's row 12 is above REPLACE's band: a press there is no item.
constexpr FixedBox kColourBox = {"Color..", kColourItems, 35, 36};
constexpr FixedBox kFontBox = {"Font...", kFontItems, 59, 59};

int BoxHeight(const FixedBox& box) {
  return editor::kTextRowHeight * static_cast<int>(box.items.size() + 1) + 1;
}

void DrawBox(const FixedBox& box) {
  std::vector<std::string_view> lines = {box.title};
  for (const BoxItem& item : box.items) lines.push_back(item.label);
  screen::FillRect(kBoxWidth, BoxHeight(box), kBoxLeft, kBoxTop, kBoxColour);
  editor::DrawTextRows(kLineLeft, kLineTop, lines);
}

void EraseBox(const FixedBox& box) {
  screen::FillRect(kBoxWidth, BoxHeight(box), kBoxLeft, kBoxTop, editor::kScreenBackground);
}

bool PressedInBox(int top, int bottom) {
  const int x = Editor().pointer_x, y = Editor().pointer_y;
  return x >= kBoxLeft && x <= kBoxPressRight && y >= top && y <= bottom;
}

bool PressedOnItems(const FixedBox& box) {
  return PressedInBox(kItemsTop, box.items_bottom);
}

// The item 1..n of a press on the items, 0 for the row that is no item.
std::size_t ItemPressed(const FixedBox& box) {
  const int from_bottom = (box.count_row - Editor().pointer_y) / editor::kTextRowHeight;
  return box.items.size() - static_cast<std::size_t>(from_bottom);
}

void RunItemPressed(const FixedBox& box) {
  const std::size_t item = ItemPressed(box);
  if (item == 0) return;
  if (const auto action = box.items[item - 1].action) action();
}

// Follows a press held from before the box until it is let go of; true when
// there was one and it was released on the items.
bool ReleasedOnItems(const FixedBox& box) {
  bool held = false;
  for (;;) {
    if (editor::SamplePointer() == 0) break;
    held = true;
  }
  return held && PressedOnItems(box);
}

// The box sounds the click once it is drawn; its answer is then at the
// editor's pointer position.
void ClickAndWaitForAnswer(const FixedBox& box) {
  dialogs::ClickSound();
  if (ReleasedOnItems(box)) return;
  editor::SamplePointerUntilPress();
}

}  // namespace

bool Confirm() {
  screen::MouseHide();
  DrawBox(kConfirmBox);
  screen::MouseShow();
  ClickAndWaitForAnswer(kConfirmBox);
  const bool yes = PressedOnItems(kConfirmBox) && ItemPressed(kConfirmBox) == 1;
  screen::MouseHide();
  EraseBox(kConfirmBox);
  dialogs::ClickSound();
  screen::MouseShow();
  return yes;
}

// The undo copy is taken for any press on the items, the row that is no item
// included.
void ColourMenu() {
  DrawBox(kColourBox);
  ClickAndWaitForAnswer(kColourBox);
  if (PressedOnItems(kColourBox)) {
    editor::SaveUndo();
    RunItemPressed(kColourBox);
  }
  screen::MouseHide();
  editor::RedrawGlyphs();
  EraseBox(kColourBox);
  dialogs::ClickSound();
  screen::MouseShow();
}

// The box is gone before the item runs; the undo copy is taken before RESIZE
// asks its question, so "NNNO..." leaves the undo copy equal to the font.
void FontMenu() {
  DrawBox(kFontBox);
  ClickAndWaitForAnswer(kFontBox);
  screen::MouseHide();
  EraseBox(kFontBox);
  screen::MouseShow();
  if (PressedOnItems(kFontBox)) {
    editor::SaveUndo();
    RunItemPressed(kFontBox);
  }
  dialogs::ClickSound();
}

}  // namespace glyphora09
