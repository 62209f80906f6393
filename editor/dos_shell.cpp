// DOS..: the command interpreter on the text console, then the editor again.
#include "dialogs/menu.h"
#include "editor/commands.h"
#include "editor/state.h"
#include "platform/pc.h"
#include "screen/framebuffer.h"

namespace editor {

void DosShell() {
  screen::LeaveGraphicsMode();
  pc::ConsoleClear();
  pc::ConsoleWriteLine("GLYPHORA ver.2.0");
  pc::ConsoleWriteLine("Type EXIT to return to glyphora...");
  // Whether the interpreter could run or not, the editor comes back the same.
  pc::RunCommandInterpreter();
  RepaintScreen();
  dialogs::MessageBox(fonts::MakeText("GLYPHORA ver.2.0"));
}

}  // namespace editor
