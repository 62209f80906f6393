#include "tools/program_entry.h"

#include <iostream>

#include "converter/glyphcut.h"
#include "editor/glyphora.h"
#include "platform/headless/headless.h"

namespace glyphplay {

bool IsProgram(const std::string& name) { return name == "glyphcut" || name == "glyphora"; }

std::string ProgramNames() { return "glyphcut glyphora"; }

namespace {

void RunNamed(const std::string& name) {
  if (name == "glyphcut") glyphcut::RunProgram();
  if (name == "glyphora") glyphora::RunProgram();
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
  } catch (const headless::ScriptFailed& failed) {
    std::cerr << "glyphplay: " << failed.message << "\n";
    return 1;
  }
}

}  // namespace glyphplay
