// The arrow pad and the Font menu: rotating one glyph or all glyphs, clearing
// all glyphs and deriving the Czech letters.
#include <algorithm>

#include "dialogs/menu.h"
#include "editor/commands.h"
#include "editor/font_edits.h"
#include "editor/panels.h"
#include "editor/press_regions.h"
#include "editor/state.h"
#include "editor/window_title.h"
#include "fonts/czech_letters.h"
#include "platform/pc.h"
#include "screen/input.h"

namespace editor {

namespace {

// How the arrow pad's press region splits: the left arrow's columns, the
// right arrow's columns, and between them the up arrow above a dead row above
// the down arrow.
constexpr int kLeftArrowRight = 208;
constexpr int kRightArrowLeft = 219;
constexpr int kUpArrowBottom = 78;
constexpr int kDeadRow = 79;

constexpr std::uint32_t kShiftPauseMs = 100;
constexpr std::uint32_t kShiftAllPauseMs = 50;

// The direction of a press in the arrow pad's press region.
Direction ArrowPadDirection(int x, int y) {
  if (x <= kLeftArrowRight) return Direction::kLeft;
  if (x >= kRightArrowLeft) return Direction::kRight;
  if (y <= kUpArrowBottom) return Direction::kUp;
  if (y == kDeadRow) return Direction::kNone;
  return Direction::kDown;
}

void RotateCurrentGlyph(Direction direction) {
  RotateGlyph(Editor().edited_font, Editor().current_character, direction);
}

}  // namespace

void ShiftGlyph() {
  SaveUndo();
  RotateCurrentGlyph(ArrowPadDirection(Editor().pointer_x, Editor().pointer_y));
  screen::MouseHide();
  RedrawGlyphs();
  screen::MouseShow();
  pc::Delay(kShiftPauseMs);
}

namespace {

// Resize changes every glyph: it asks first.
void ConfirmAndResizeFont() {
  if (dialogs::Confirm()) ResizeFont();
}

constexpr dialogs::MenuItem kFontMenu[] = {
    {"Shift", ShiftAllGlyphs},  {"Clear", ClearAllGlyphs}, {"Resize", ConfirmAndResizeFont},
    {"Add czech", AddCzechLetters}, {"Preview", PreviewFont},  {"Try", TryFont},
};

}  // namespace

void FontMenu() {
  dialogs::RunMenu(dialogs::kMenuLeft, dialogs::kMenuTop, "Font...", kFontMenu);
}

namespace {

// One step of the Shift mode, with its own undo copy.
void RotateAllGlyphs(Direction direction) {
  SaveUndo();
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    RotateGlyph(Editor().edited_font, code, direction);
  }
  screen::MouseHide();
  RedrawGlyphs();
  pc::Delay(kShiftAllPauseMs);
  screen::MouseShow();
}

}  // namespace

// Where the profile clicks as a command begins, the mode clicks once;
// otherwise the menu has clicked. The press that chose the item is let go of first. A press on the pad
// rotates the whole font for as long as it is held there (not while it
// strays off the pad); a new press anywhere else ends the mode, and the
// main loop does nothing more with it.
void ShiftAllGlyphs() {
  auto& editor = Editor();
  if (editor.profile.clicks_as_command_begins) dialogs::ClickSound();
  ShowWaitingTitle(kShiftWaitTitle);
  screen::WaitForButtonsUp();
  bool held_from_pad = false;
  for (;;) {
    SamplePointer();
    if (screen::MouseButtons() == 0) {
      held_from_pad = false;
      continue;
    }
    const bool on_pad = InArrowPadPressRegion(editor.pointer_x, editor.pointer_y);
    if (!held_from_pad && !on_pad) return;
    held_from_pad = true;
    if (on_pad) RotateAllGlyphs(ArrowPadDirection(editor.pointer_x, editor.pointer_y));
  }
}

void ClearAllGlyphs() {
  SaveItemUndo();
  const auto bytes = GlyphBytes(Editor().edited_font);
  std::fill(bytes.begin(), bytes.end(), Editor().current_colour);
  screen::MouseHide();
  RedrawGlyphs();
  screen::MouseShow();
}

void AddCzechLetters() {
  SaveItemUndo();
  fonts::CopyCzechBaseLetters(Editor().edited_font);
  screen::MouseHide();
  DrawZoomedGlyph(Editor().current_character);
  DrawWidthBar();
  DrawCharacterTable();
  screen::MouseShow();
}

}  // namespace editor
