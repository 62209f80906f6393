// The direct-manipulation commands: painting a grid cell, choosing the
// current character, the current colour and the advance width, and taking the
// current colour from a pixel of the glyph.
#include <algorithm>
#include <string>

#include "dialogs/click_sound.h"
#include "editor/commands.h"
#include "editor/panels.h"
#include "editor/press_regions.h"
#include "editor/state.h"
#include "editor/window_title.h"
#include "fonts/font.h"
#include "platform/pc.h"
#include "screen/input.h"

namespace editor {

namespace {

constexpr std::uint32_t kColourPickPauseMs = 250;
constexpr std::uint32_t kPickToneHz = 400;
constexpr std::uint32_t kPickToneMs = 50;

// The pick tone sounds before the pause, and then no click after the pick.
bool PicksWithTone() {
  return Editor().profile.picks_with_tone;
}

void PickTone() {
  pc::SpeakerOn(kPickToneHz);
  pc::Delay(kPickToneMs);
  pc::SpeakerOff();
}

// Glyph pixel (column, row) of the current character lies at byte
// r * W + c of its glyph in the edited font.
std::size_t PixelIndex(std::uint8_t column, std::uint8_t row) {
  return static_cast<std::size_t>(row) * fonts::FontWidth(Editor().edited_font) + column;
}

void SetCurrentGlyphPixel(std::uint8_t column, std::uint8_t row, std::uint8_t colour) {
  const auto glyph = fonts::Glyph(Editor().edited_font, Editor().current_character);
  const std::size_t index = PixelIndex(column, row);
  if (index < glyph.size()) glyph[index] = colour;
}

// Outside the glyph (never met from the grid) the current colour stays.
std::uint8_t CurrentGlyphPixel(std::uint8_t column, std::uint8_t row) {
  const auto glyph = fonts::Glyph(Editor().edited_font, Editor().current_character);
  const std::size_t index = PixelIndex(column, row);
  return index < glyph.size() ? glyph[index] : Editor().current_colour;
}

}  // namespace

// Repeated on every sample of a drag; a cell already painted last is left
// alone, so each newly painted cell costs one undo copy and one redraw.
void PaintPixel() {
  EditorState& state = Editor();
  const std::uint8_t column = GridColumn(state.pointer_x);
  const std::uint8_t row = GridRow(state.pointer_y);
  if (column == state.last_painted_column && row == state.last_painted_row) return;
  NameGesture("stroke");
  SaveUndo();
  state.last_painted_column = column;
  state.last_painted_row = row;
  SetCurrentGlyphPixel(column, row, state.current_colour);
  screen::MouseHide();
  DrawZoomedGlyph(state.current_character);
  DrawCharacterTable();
  screen::MouseShow();
}

void MakeCharacterCurrent(std::uint8_t code) {
  EditorState& state = Editor();
  FrameCharacter(state.current_character, kScreenBackground);
  state.current_character = code;
  FrameCharacter(code, kMarkColour);
  DrawZoomedGlyph(code);
  DrawWidthBar();
}

void SelectCharacter() {
  EditorState& state = Editor();
  const std::uint8_t code = TableCharacter(state.pointer_x, state.pointer_y);
  if (code > fonts::kLastCode || code == state.current_character) return;
  screen::MouseHide();
  MakeCharacterCurrent(code);
  screen::MouseShow();
}

// Redraws the marker and the colour box on every sample, also when the colour
// stays the same.
void SelectSwatchColour() {
  EditorState& state = Editor();
  const std::uint16_t y = std::min(state.pointer_y, U16(kSwatchPressBottom));
  screen::MouseHide();
  MarkColour(state.current_colour, kScreenBackground);
  state.current_colour = SwatchColour(state.pointer_x, y);
  MarkColour(state.current_colour, kMarkColour);
  DrawColourBox();
  screen::MouseShow();
}

// Draws with the pointer shown. The press that started it (on the colour box
// or a menu item), if it is still down as the pick begins, is not the pick;
// a press that begins during the pause is.
void PickGlyphColour() {
  EditorState& state = Editor();
  ShowWaitingTitle(kColourPickWaitTitle);
  const bool started_by_held_press = screen::MouseButtons() != 0;
  if (PicksWithTone()) PickTone();
  pc::Delay(kColourPickPauseMs);
  if (started_by_held_press) screen::WaitForButtonsUp();
  SamplePointerUntilPress();
  if (InGridPressRegion(state.pointer_x, state.pointer_y)) {
    MarkColour(state.current_colour, kScreenBackground);
    state.current_colour = CurrentGlyphPixel(GridColumn(state.pointer_x), GridRow(state.pointer_y));
    DrawColourBox();
  }
  MarkColour(state.current_colour, kMarkColour);
  if (!PicksWithTone()) dialogs::ClickSound();
}

void SetAdvanceWidth() {
  EditorState& state = Editor();
  const std::uint8_t width = WidthBarValue(state.pointer_x);
  if (width == fonts::AdvanceWidth(state.edited_font, state.current_character)) return;
  NameGesture("advance width " + std::to_string(width));
  SaveUndo();
  fonts::SetAdvanceWidth(state.edited_font, state.current_character, width);
  screen::MouseHide();
  DrawWidthBar();
  screen::MouseShow();
}

}  // namespace editor
