// The program's end on the web PC, the run-time error report in the console
// panel, the heap running out, and the command interpreter that a browser
// does not have.
#include <emscripten.h>
#include <sys/stat.h>

#include <new>
#include <string>

#include "platform/pc.h"
#include "platform/web/web_pc.h"

namespace {

EM_JS(void, TellPageEnded, (int code), { GlyphWeb.programEnded(code); });

// The browser's file system starts with a file-creation mask of 0777, under
// which a saved file could not even be read back; files get the usual
// permissions, as on the other PCs.
constexpr mode_t kUsualMask = 022;

// An allocation that fails is the save of last resort and the run-time error
// report, as on the other PCs, where main catches std::bad_alloc; the browser
// build has no exceptions, so the handler reports before new would throw. An
// allocation inside the save that fails too comes back to the handler, which
// does not run the save again.
const bool kProcessReady = [] {
  std::set_new_handler(pc::HeapExhausted);
  ::umask(kUsualMask);
  return true;
}();

}  // namespace

namespace pc {

void ExitProgram(int code) {
  web::SilenceSpeaker();
  TellPageEnded(code);
  emscripten_force_exit(code);
  for (;;) web::Yield(-1);  // not reached: the runtime ends with the call above
}

void RunTimeError(int code, std::string_view operation, std::string_view file) {
  web::WriteErrorLine("Runtime error " + std::to_string(code) + " at " + std::string(operation) +
                      ": " + std::string(file));
  ExitProgram(code);
}

bool RunCommandInterpreter() {
  ConsoleWriteLine("No command interpreter in the browser");
  web::DropPendingInput();
  return false;
}

}  // namespace pc
