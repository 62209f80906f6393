// The fixed boxes at the top of the screen: the confirmation and the COLOR and
// FONT menus. Each is drawn over the screen and answered by a press: the one
// that opened it counts where it is released if that is on the box's items,
// else the next press anywhere does. A box leaves its area in the screen
// background; nothing under it is saved.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "dialogs/menu.h"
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

// The first line is a title; the items are padded to seven characters, and
// the blanks are drawn as opaque space glyphs.
constexpr std::array<std::string_view, 3> kConfirmLines = {"Really?", "YEAH!!!", "NNNO..."};
constexpr std::array<std::string_view, 3> kColourLines = {"Color..", "REPLACE", "SWAP   "};
constexpr std::array<std::string_view, 5> kFontLines = {"Font...", "SHIFT  ", "CLEAR  ", "RESIZE ",
                                                        "CZECH  "};

// The press rows of the answers and items.
constexpr int kConfirmItemsTop = 12;
constexpr int kConfirmItemsBottom = 35;
constexpr int kYesTop = 12;
constexpr int kYesBottom = 23;
constexpr int kColourItemsTop = 12;
constexpr int kColourItemsBottom = 35;
constexpr int kFontItemsTop = 12;
constexpr int kFontItemsBottom = 59;

// The items by row: (36 - y) div 12 in the COLOR menu, (59 - y) div 12 in the
// FONT menu; the COLOR menu's row y = 12 gives 2, which is no item.
enum ColourItem : int { kSwapItem = 0, kReplaceItem = 1 };
enum FontItem : int { kCzechItem = 0, kResizeItem = 1, kClearItem = 2, kShiftItem = 3 };

int BoxHeight(std::size_t lines) {
  return editor::kTextRowHeight * static_cast<int>(lines) + 1;
}

void DrawBox(std::span<const std::string_view> lines) {
  screen::FillRect(kBoxWidth, BoxHeight(lines.size()), kBoxLeft, kBoxTop, kBoxColour);
  editor::DrawTextRows(kLineLeft, kLineTop, lines);
}

void EraseBox(std::size_t lines) {
  screen::FillRect(kBoxWidth, BoxHeight(lines), kBoxLeft, kBoxTop, editor::kScreenBackground);
}

bool PressedInBox(int top, int bottom) {
  const int x = Editor().pointer_x, y = Editor().pointer_y;
  return x >= kBoxLeft && x <= kBoxPressRight && y >= top && y <= bottom;
}

// Follows a press held from before the box until it is let go of; true when
// there was one and it was released on the items (rows top..bottom).
bool ReleasedOnItems(int top, int bottom) {
  bool held = false;
  for (;;) {
    editor::SamplePointer();
    if (screen::MouseButtons() == 0) break;
    held = true;
  }
  return held && PressedInBox(top, bottom);
}

// The box sounds the click once it is drawn; its answer is then at the
// editor's pointer position.
void ClickAndWaitForAnswer(int items_top, int items_bottom) {
  dialogs::ClickSound();
  if (ReleasedOnItems(items_top, items_bottom)) return;
  editor::SamplePointerUntilPress();
}

void RunColourItem(int item) {
  if (item == kReplaceItem) {
    editor::ReplaceColour();
  } else if (item == kSwapItem) {
    editor::SwapColours();
  }
}

void RunFontItem(int item) {
  switch (item) {
    case kShiftItem:
      editor::ShiftAllGlyphs();
      break;
    case kClearItem:
      editor::ClearAllGlyphs();
      break;
    case kResizeItem:
      if (Confirm()) editor::ResizeFont();
      break;
    case kCzechItem:
      editor::AddCzechLetters();
      break;
    default:
      break;
  }
}

}  // namespace

bool Confirm() {
  screen::MouseHide();
  DrawBox(kConfirmLines);
  screen::MouseShow();
  ClickAndWaitForAnswer(kConfirmItemsTop, kConfirmItemsBottom);
  const bool yes = PressedInBox(kYesTop, kYesBottom);
  screen::MouseHide();
  EraseBox(kConfirmLines.size());
  dialogs::ClickSound();
  screen::MouseShow();
  return yes;
}

// The undo copy is taken for any press on the items, the row that is no item
// included.
void ColourMenu() {
  DrawBox(kColourLines);
  ClickAndWaitForAnswer(kColourItemsTop, kColourItemsBottom);
  if (PressedInBox(kColourItemsTop, kColourItemsBottom)) {
    editor::SaveUndo();
    RunColourItem((kColourItemsBottom + 1 - Editor().pointer_y) / editor::kTextRowHeight);
  }
  screen::MouseHide();
  editor::DrawZoomedGlyph(Editor().current_character);
  editor::DrawCharacterTable();
  EraseBox(kColourLines.size());
  dialogs::ClickSound();
  screen::MouseShow();
}

// The box is gone before the item runs; the undo copy is taken before RESIZE
// asks its question, so "NNNO..." leaves the undo copy equal to the font.
void FontMenu() {
  DrawBox(kFontLines);
  ClickAndWaitForAnswer(kFontItemsTop, kFontItemsBottom);
  screen::MouseHide();
  EraseBox(kFontLines.size());
  screen::MouseShow();
  if (PressedInBox(kFontItemsTop, kFontItemsBottom)) {
    editor::SaveUndo();
    RunFontItem((kFontItemsBottom - Editor().pointer_y) / editor::kTextRowHeight);
  }
  dialogs::ClickSound();
}

}  // namespace glyphora09
