// The main loop: samples the pointer without pause and, while any button is
// down, runs the command of the press region under it. Nothing waits for a
// release, so a held button repeats its command.
#include "editor/main_loop.h"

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

PressRegion RegionAt(std::uint16_t x, std::uint16_t y) {
  if (InTablePressRegion(x)) return PressRegion::kTable;
  if (InMenuBarPressRegion(x, y)) return PressRegion::kMenuBar;
  if (InSwatchPressRegion(x, y)) return PressRegion::kSwatches;
  if (InGridPressRegion(x, y)) return PressRegion::kGrid;
  if (InArrowPadPressRegion(x, y)) return PressRegion::kArrowPad;
  if (InColourBoxPressRegion(x, y)) return PressRegion::kColourBox;
  if (InWidthBarPressRegion(x, y)) return PressRegion::kWidthBar;
  return PressRegion::kNone;
}

}  // namespace

PressRegion SamplePress() {
  SamplePointer();
  TrackPointerOutsideGrid();
  if (screen::MouseButtons() == 0) return PressRegion::kNone;
  return RegionAt(Editor().pointer_x, Editor().pointer_y);
}

void RunPanelCommand(PressRegion region) {
  switch (region) {
    case PressRegion::kTable:
      SelectCharacter();
      break;
    case PressRegion::kSwatches:
      SelectSwatchColour();
      break;
    case PressRegion::kGrid:
      PaintPixel();
      break;
    case PressRegion::kArrowPad:
      ShiftGlyph();
      break;
    case PressRegion::kColourBox:
      PickGlyphColour();
      break;
    case PressRegion::kWidthBar:
      SetAdvanceWidth();
      break;
    case PressRegion::kNone:
    case PressRegion::kMenuBar:
      break;
  }
}

// Closing the window is the person's QUIT: it asks "Really?" first. A close
// asked for while a command or dialog runs waits for the next sample here.
void RunMainLoop() {
  for (;;) {
    if (pc::TakeCloseRequest()) QuitCommand();
    const PressRegion region = SamplePress();
    if (region == PressRegion::kMenuBar) {
      RunMenuCommand();
    } else {
      RunPanelCommand(region);
    }
  }
}

}  // namespace editor
