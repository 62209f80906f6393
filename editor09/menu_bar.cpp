// glyphora09's menu-bar cells and its main loop, DOS.. and QUIT.
#include "editor/menu_bar.h"

#include "editor/commands.h"
#include "editor/main_loop.h"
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

namespace {

void ConfirmAndLoadFont() {
  if (Confirm()) LoadFontCommand();
}

}  // namespace

// The cells are glyphora's; the commands sound for themselves.
void RunMenuCommand() {
  static constexpr editor::MenuBarCommands kOwnCells = {.font = FontMenu,
                                                        .save = SaveCommand,
                                                        .load = ConfirmAndLoadFont,
                                                        .quit = QuitCommand,
                                                        .dos = DosShell,
                                                        .colour = ColourMenu};
  editor::RunMenuBarCell(kOwnCells);
}

// The loop of glyphora with glyphora09's menu bar; a close of the window is
// QUIT with this program's "Really?".
void RunMainLoop() {
  editor::RunEditorLoop(RunMenuCommand, QuitCommand);
}

}  // namespace glyphora09
