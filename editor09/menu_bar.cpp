// glyphora09's menu-bar cells and its main loop, DOS.. and QUIT.
#include "editor/menu_bar.h"

#include "editor/commands.h"
#include "editor/main_loop.h"
#include "editor/press_regions.h"
#include "editor/state.h"
#include "editor09/commands.h"
#include "platform/pc.h"
#include "screen/framebuffer.h"

namespace glyphora09 {

void DosShell() {
  editor::RunShell(kBanner);
}

void QuitCommand() {
  if (!Confirm()) return;
  screen::LeaveGraphicsMode();
  pc::ExitProgram(0);
}

// The cells are glyphora's; the commands sound for themselves.
void RunMenuCommand() {
  const editor::EditorState& state = editor::Editor();
  const std::uint8_t cell = editor::MenuCell(state.pointer_x, state.pointer_y);
  if (editor::RunEditingCell(cell)) return;
  switch (cell) {
    case editor::kFontCell:
      FontMenu();
      break;
    case editor::kSaveCell:
      SaveCommand();
      break;
    case editor::kLoadCell:
      if (Confirm()) LoadFontCommand();
      break;
    case editor::kQuitCell:
      QuitCommand();
      break;
    case editor::kDosCell:
      DosShell();
      break;
    case editor::kColourCell:
      ColourMenu();
      break;
    default:
      break;
  }
}

// The loop of glyphora with glyphora09's menu bar; a close of the window is
// QUIT with this program's "Really?".
void RunMainLoop() {
  editor::RunEditorLoop(RunMenuCommand, QuitCommand);
}

}  // namespace glyphora09
