// The main loop that both editors run: the sample, the press regions of the
// panels and the rule that a press acts only where it began. The menu bar's
// cells are each program's own.
#pragma once

namespace editor {

// The press regions in the order the loop tests them; they overlap, so the
// first whose test holds is the one pressed.
enum class PressRegion {
  kNone,  // no button down, or a press on none of the regions
  kOnTable,
  kOnMenuBar,
  kOnSwatches,
  kOnGrid,
  kOnArrowPad,
  kOnColourBox,
  kOnWidthBar,
};

// One pass of the loop's sampling: x and y, then the buttons. Outside the
// grid the last painted cell follows the pointer, whether a button is down or
// not.
struct PressSample {
  bool down = false;                        // any button
  PressRegion region = PressRegion::kNone;  // under the pointer, while down
};
PressSample SamplePress();

// One press, followed from the sample that first sees a button down until the
// sample that sees them all up. A held press acts only in the region where it
// began: outside it, and once a command has used it up, it does nothing.
struct HeldPress {
  bool held = false;
  PressRegion began = PressRegion::kNone;
  bool used_up = false;
};
// The region whose command this sample runs (kNone for none).
PressRegion RegionToRun(HeldPress& press, const PressSample& sample);

// Runs the command of a panel's press region (nothing for kNone and kMenuBar).
void RunPanelCommand(PressRegion region);

// The loop of both editors, which never returns: a close of the window runs
// quit_command (which asks first); a press on the menu bar runs
// run_menu_command once, and the press is then used up, as it is after the
// colour box's pick and after the banner that the loop starts behind. The
// window title follows the edited font after every command. A font the page
// around the browser's editor asks to open is loaded as LOAD > Font loads it.
[[noreturn]] void RunEditorLoop(void (*run_menu_command)(), void (*quit_command)());

}  // namespace editor
