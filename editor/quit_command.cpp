#include "dialogs/menus.h"
#include "editor/commands.h"
#include "platform/pc.h"
#include "screen/framebuffer.h"

namespace editor {

// Unsaved changes are not asked about: "Really?" is the only question.
void QuitCommand() {
  if (!dialogs::Confirm()) return;
  screen::LeaveGraphicsMode();
  pc::ExitProgram(0);
}

}  // namespace editor
