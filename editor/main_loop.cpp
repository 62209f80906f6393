// The main loop: samples the pointer without pause and, while any button is
// down, runs the command of the press region under it. Nothing waits for a
// release, so a held button repeats its command.
#include "editor/commands.h"
#include "editor/press_regions.h"
#include "editor/state.h"
#include "platform/pc.h"
#include "screen/input.h"

namespace editor {

namespace {

// Outside the grid the last painted cell follows the pointer, so a press that
// comes back into the grid paints even the cell painted last.
void TrackPointerOutsideGrid() {
  EditorState& state = Editor();
  if (InGridPressRegion(state.pointer_x, state.pointer_y)) return;
  state.last_painted_column = GridColumn(state.pointer_x);
  state.last_painted_row = GridRow(state.pointer_y);
}

// The first region whose test holds runs its command; the tests overlap, so
// their order matters.
void RunPressedRegion() {
  const std::uint16_t x = Editor().pointer_x, y = Editor().pointer_y;
  if (InTablePressRegion(x)) {
    SelectCharacter();
  } else if (InMenuBarPressRegion(x, y)) {
    RunMenuCommand();
  } else if (InSwatchPressRegion(x, y)) {
    SelectSwatchColour();
  } else if (InGridPressRegion(x, y)) {
    PaintPixel();
  } else if (InArrowPadPressRegion(x, y)) {
    ShiftGlyph();
  } else if (InColourBoxPressRegion(x, y)) {
    PickGlyphColour();
  } else if (InWidthBarPressRegion(x, y)) {
    SetAdvanceWidth();
  }
}

}  // namespace

// Closing the window is the person's QUIT: it asks "Really?" first. A close
// asked for while a command or dialog runs waits for the next sample here.
void RunMainLoop() {
  for (;;) {
    if (pc::TakeCloseRequest()) QuitCommand();
    SamplePointer();
    TrackPointerOutsideGrid();
    if (screen::MouseButtons() == 0) continue;
    RunPressedRegion();
  }
}

}  // namespace editor
