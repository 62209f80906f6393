// DOS..: the command interpreter on the text console, then the editor again.
#include "dialogs/message_box.h"
#include "editor/commands.h"
#include "editor/state.h"
#include "platform/pc.h"
#include "screen/framebuffer.h"

namespace editor {

void RunShell(std::string_view banner) {
  screen::LeaveGraphicsMode();
  pc::ConsoleClear();
  pc::ConsoleWriteLine(banner);
  pc::ConsoleWriteLine("Type EXIT to return to glyphora...");
  // Whether the interpreter could run or not, the editor comes back the same.
  pc::RunCommandInterpreter();
  RepaintScreen();
}

void DosShell() {
  RunShell(kBanner);
  dialogs::MessageBox(fonts::MakeText(kBanner));
}

}  // namespace editor
