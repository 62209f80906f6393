// The steps of the main loop that both editors' loops share: the sample and
// the press regions of the panels. The menu bar's cells are each program's own.
#pragma once

namespace editor {

// The press regions in the order the loop tests them; they overlap, so the
// first whose test holds is the one pressed.
enum class PressRegion {
  kNone,  // no button down, or a press on none of the regions
  kTable,
  kMenuBar,
  kSwatches,
  kGrid,
  kArrowPad,
  kColourBox,
  kWidthBar,
};

// One pass of the loop's sampling: x and y, then the buttons. Outside the
// grid the last painted cell follows the pointer, whether a button is down or
// not. The region under a press, kNone while no button is down.
PressRegion SamplePress();

// Runs the command of a panel's press region (nothing for kNone and kMenuBar).
void RunPanelCommand(PressRegion region);

}  // namespace editor
