// The main loop: samples the pointer without pause and runs the command of
// the press region under a held button. Dragging repeats a command within its
// own region (painting, the table, the swatches, the width bar, the arrow
// pad); a press that wanders into another region does nothing there.
#include "editor/main_loop.h"

#include "editor/commands.h"
#include "editor/font_files.h"
#include "editor/history.h"
#include "editor/key_commands.h"
#include "editor/press_regions.h"
#include "editor/state.h"
#include "editor/window_title.h"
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
  if (InTablePressRegion(x)) return PressRegion::kOnTable;
  if (InMenuBarPressRegion(x, y)) return PressRegion::kOnMenuBar;
  if (InSwatchPressRegion(x, y)) return PressRegion::kOnSwatches;
  if (InGridPressRegion(x, y)) return PressRegion::kOnGrid;
  if (InArrowPadPressRegion(x, y)) return PressRegion::kOnArrowPad;
  if (InColourBoxPressRegion(x, y)) return PressRegion::kOnColourBox;
  if (InWidthBarPressRegion(x, y)) return PressRegion::kOnWidthBar;
  return PressRegion::kNone;
}

// The commands after which the press that ran them does nothing more: a
// menu-bar cell runs once per press, and the colour box's pick has taken a
// press of its own.
bool UsesUpThePress(PressRegion region) {
  return region == PressRegion::kOnMenuBar || region == PressRegion::kOnColourBox;
}

}  // namespace

PressSample SamplePress() {
  const std::uint16_t buttons = SamplePointer();
  TrackPointerOutsideGrid();
  PressSample sample;
  sample.down = buttons != 0;
  if (sample.down) sample.region = RegionAt(Editor().pointer_x, Editor().pointer_y);
  return sample;
}

PressRegion RegionToRun(HeldPress& press, const PressSample& sample) {
  if (!sample.down) {
    press = HeldPress{};
    return PressRegion::kNone;
  }
  if (!press.held) {
    press.held = true;
    press.began = sample.region;
  }
  if (press.used_up || sample.region != press.began) return PressRegion::kNone;
  return sample.region;
}

void RunPanelCommand(PressRegion region) {
  switch (region) {
    case PressRegion::kOnTable:
      SelectCharacter();
      break;
    case PressRegion::kOnSwatches:
      SelectSwatchColour();
      break;
    case PressRegion::kOnGrid:
      PaintPixel();
      break;
    case PressRegion::kOnArrowPad:
      ShiftGlyph();
      break;
    case PressRegion::kOnColourBox:
      PickGlyphColour();
      break;
    case PressRegion::kOnWidthBar:
      SetAdvanceWidth();
      break;
    case PressRegion::kNone:
    case PressRegion::kOnMenuBar:
      break;
  }
}

// A close asked for while a command or dialog runs waits for the next pass,
// as does a font the browser's page asks to load (its Import…; a refusal is
// on standard error). The loop starts with any press used up: it closed the
// banner. Every change from a press to the release of every button is one
// step of the history, and so is a font from the page; a key is taken only
// while no button is down, and what a dialog left in the type-ahead buffer is
// dropped, never taken as a command.
void RunEditorLoop(void (*run_menu_command)(), void (*quit_command)()) {
  HeldPress press;
  press.used_up = true;
  DropTypedAhead();
  for (;;) {
    if (pc::TakeCloseRequest()) {
      quit_command();
      press.used_up = true;
      DropTypedAhead();
    }
    if (const std::string path = pc::TakeOpenRequest(); !path.empty()) {
      BeginGesture();
      LoadEditedFont(path);
      EndGesture();
      press.used_up = true;
    }
    const PressSample sample = SamplePress();
    if (!sample.down) EndGesture();
    const PressRegion region = RegionToRun(press, sample);
    if (region != PressRegion::kNone) {
      BeginGesture();
      Editor().title_note.clear();
    }
    if (region == PressRegion::kOnMenuBar) {
      run_menu_command();
      DropTypedAhead();
    } else {
      RunPanelCommand(region);
    }
    if (UsesUpThePress(region)) press.used_up = true;
    if (!sample.down && screen::KeyWaiting()) RunKeyCommand();
    ShowFontTitle();
  }
}

void RunMainLoop() {
  RunEditorLoop(RunMenuCommand, QuitCommand);
}

}  // namespace editor
