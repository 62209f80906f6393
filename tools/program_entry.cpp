#include "tools/program_entry.h"

#include <iostream>
#include <new>

#include "converter/glyphcut.h"
#include "editor/glyphora.h"
#include "editor09/glyphora09.h"
#include "platform/headless/headless.h"
#include "platform/pc.h"

namespace glyphplay {

bool IsProgram(const std::string& name) {
  return name == "glyphcut" || name == "glyphora" || name == "glyphora09";
}

std::string ProgramNames() {
  return "glyphcut glyphora glyphora09";
}

namespace {

// The heap running out is the run-time error report of a failed allocation.
int OutOfMemory() {
  try {
    pc::RunTimeError(pc::kErrorOutOfMemory, "allocate", "heap");
  } catch (const headless::ProgramEnded& ended) {
    return ended.code;
  }
}

void RunNamed(const std::string& name) {
  if (name == "glyphcut") glyphcut::RunProgram();
  if (name == "glyphora") glyphora::RunProgram();
  if (name == "glyphora09") glyphora09::RunProgram();
}

}  // namespace

int PlayProgram(const std::string& name) {
  try {
    RunNamed(name);
    return 0;
  } catch (const headless::ProgramEnded& ended) {
    return ended.code;
  } catch (const headless::InputExhausted&) {
    std::cerr << "glyphplay: still running at end of script\n";
    return 0;
  } catch (const std::bad_alloc&) {
    return OutOfMemory();
  } catch (const headless::ScriptFailed& failed) {
    std::cerr << "glyphplay: " << failed.message << "\n";
    return 1;
  }
}

}  // namespace glyphplay
