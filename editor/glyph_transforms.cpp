// The arrow pad and the Font menu: rotating one glyph or all glyphs, clearing
// all glyphs and deriving the Czech letters.
#include <algorithm>

#include "dialogs/click_sound.h"
#include "dialogs/menus.h"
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

// The pace of a press held on the pad: one step as it goes down, and only
// once it is held this long the steps repeat, one every pause.
constexpr std::uint64_t kRepeatAfterMs = 400;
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

Direction PointerDirection() {
  return ArrowPadDirection(Editor().pointer_x, Editor().pointer_y);
}

bool PointerOnPad() {
  return InArrowPadPressRegion(Editor().pointer_x, Editor().pointer_y);
}

// One step for the press on the pad at the pointer; then, once the press is
// held past kRepeatAfterMs, a step every pause_ms while the pointer is on
// the pad (none while it strays off). Returns when the press is let go of.
void StepWhileHeld(void (*step)(Direction), std::uint32_t pause_ms) {
  const std::uint64_t pressed_ms = pc::ClockMs();
  step(PointerDirection());
  while (pc::ClockMs() - pressed_ms < kRepeatAfterMs) {
    if (SamplePointer() == 0) return;
  }
  for (;;) {
    if (PointerOnPad()) step(PointerDirection());
    pc::Delay(pause_ms);
    if (SamplePointer() == 0) return;
  }
}

}  // namespace

void RotateCurrentGlyph(Direction direction) {
  SaveUndo();
  RotateGlyph(Editor().edited_font, Editor().current_character, direction);
  screen::MouseHide();
  RedrawGlyphs();
  screen::MouseShow();
}

void ShiftGlyph() {
  NameGesture("shift");
  StepWhileHeld(RotateCurrentGlyph, kShiftPauseMs);
}

namespace {

// Resize changes every glyph: it asks first.
void ConfirmAndResizeFont() {
  if (dialogs::Confirm()) ResizeFont();
}

constexpr dialogs::MenuItem kFontMenu[] = {
    {"Shift", ShiftAllGlyphs},      {"Clear", ClearAllGlyphs}, {"Resize", ConfirmAndResizeFont},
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
  screen::MouseShow();
}

}  // namespace

// Where the profile clicks as a command begins, the mode clicks once;
// otherwise the menu has clicked. The press that chose the item is let go
// of first. A press on the pad rotates the whole font by one pixel, and
// held, repeats as the arrow pad does; a new press anywhere else ends the
// mode, and the main loop does nothing more with it.
void ShiftAllGlyphs() {
  NameGesture("Shift");
  if (Editor().profile.clicks_as_command_begins) dialogs::ClickSound();
  ShowWaitingTitle(kShiftWaitTitle);
  screen::WaitForButtonsUp();
  for (;;) {
    if (SamplePointer() == 0) continue;
    if (!PointerOnPad()) return;
    StepWhileHeld(RotateAllGlyphs, kShiftAllPauseMs);
  }
}

void ClearAllGlyphs() {
  NameGesture("Clear");
  SaveItemUndo();
  const auto bytes = GlyphBytes(Editor().edited_font);
  std::fill(bytes.begin(), bytes.end(), Editor().current_colour);
  screen::MouseHide();
  RedrawGlyphs();
  screen::MouseShow();
}

void AddCzechLetters() {
  NameGesture("Add czech");
  SaveItemUndo();
  fonts::CopyCzechBaseLetters(Editor().edited_font);
  screen::MouseHide();
  DrawZoomedGlyph(Editor().current_character);
  DrawWidthBar();
  DrawCharacterTable();
  screen::MouseShow();
}

}  // namespace editor
