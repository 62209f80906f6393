/*
 * Holds the single editor state and the steps that work on it. Whether the font counts as
 * modified, and what the undo copy contains, both rest on whole byte copies of the edited font,
 * taken at separate moments. A repaint rebuilds the screen from this state, and pointer samples
 * are stored in it for later steps to read.
 */
#include "editor/state.h"

#include "editor/menu_bar.h"
#include "editor/panels.h"
#include "screen/input.h"

namespace editor {

EditorState& Editor() {
  static EditorState state;
  return state;
}

void ResetState() {
  Editor() = EditorState{};
}

// Compares the bytes themselves, so an edit that is painted back by hand makes the font unmodified
// again.
bool EditedFontIsModified() {
  return Editor().edited_font.bytes != Editor().kept_font;
}

void MarkEditedFontKept() {
  Editor().kept_font = Editor().edited_font.bytes;
}

void SaveUndo() {
  Editor().undo_copy.bytes = Editor().edited_font.bytes;
}

// With menus_take_undo set nothing is copied here, so the copy the menu took before the item stays
// as it is.
void SaveItemUndo() {
  if (!Editor().profile.menus_take_undo) SaveUndo();
}

namespace {

void ProgramPalette() {
  const EditorState& state = Editor();
  screen::SetPalette(state.palette, state.profile.palette_timing);
}

// The confining reset shows the pointer by itself.
void ResetAndShowPointer() {
  const screen::MouseResetForm reset = Editor().profile.mouse_reset;
  screen::MouseReset(reset);
  if (reset == screen::MouseResetForm::kPlain) screen::MouseShow();
}

// The current character and colour go back to their first ones, and every
// panel is drawn with them marked.
void ResetSelectionAndDrawPanels() {
  EditorState& state = Editor();
  DrawSwatches();
  DrawCharacterTable();
  DrawGrid();
  // Both are reset before the zoomed glyph and the two marks are drawn, because those calls take
  // these values.
  state.current_colour = kStartColour;
  state.current_character = kStartCharacter;
  DrawZoomedGlyph(state.current_character);
  DrawWidthBar();
  FrameCharacter(state.current_character, kMarkColour);
  MarkColour(state.current_colour, kMarkColour);
  DrawColourBox();
}

}  // namespace

void RepaintScreen() {
  const EditorState& state = Editor();
  screen::EnterGraphicsMode();
  ProgramPalette();
  screen::ClearScreen(kScreenBackground);
  screen::PutBlock(state.picture_width, state.picture_height, kArrowPad.drawn.left,
                   kArrowPad.drawn.top, state.picture);
  ResetSelectionAndDrawPanels();
  DrawMenuBar();
  ResetAndShowPointer();
}

std::uint16_t SamplePointer() {
  EditorState& state = Editor();
  const screen::PointerSample sample = screen::SamplePointer();
  state.pointer_x = sample.x;
  state.pointer_y = sample.y;
  return sample.buttons;
}

// The loop body is empty because the sample that ends it has already stored its position.
void SamplePointerUntilPress() {
  while (SamplePointer() == 0) {
  }
}

void SamplePointerUntilNewPress() {
  screen::WaitForButtonsUp();
  SamplePointerUntilPress();
}

}  // namespace editor
