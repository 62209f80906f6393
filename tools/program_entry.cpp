#include "tools/program_entry.h"

#include <iostream>
#include <new>

#include "converter/glyphcut.h"
#include "converter/sample_display.h"
#include "dialogs/dialog_fonts.h"
#include "editor/glyphora.h"
#include "editor/state.h"
#include "editor09/glyphora09.h"
#include "fonts/font.h"
#include "platform/headless/headless.h"
#include "platform/pc.h"
#include "screen/input.h"
#include "screen/text_drawing.h"

namespace glyphplay {

bool IsProgram(const std::string& name) {
  return name == "glyphcut" || name == "glyphora" || name == "glyphora09";
}

std::string ProgramNames() {
  return "glyphcut glyphora glyphora09";
}

namespace {

// The heap running out is the editors' save of last resort and the run-time
// error report of a failed allocation.
int OutOfMemory() {
  try {
    pc::HeapExhausted();
  } catch (const headless::ProgramEnded& ended) {
    return ended.code;
  }
}

command_line::ProgramLine CommandLineOf(const std::string& name) {
  if (name == "glyphcut") return glyphcut::CommandLine();
  if (name == "glyphora") return glyphora::CommandLine();
  return glyphora09::CommandLine();
}

void RunNamed(const std::string& name, const command_line::StartRequest& request) {
  if (name == "glyphcut") glyphcut::RunProgram();
  if (name == "glyphora") glyphora::RunProgram(glyphora::StartFilesOf(request));
  // Scripted runs read data files only where --data or the current directory
  // says, so that nothing installed changes their result.
  if (name == "glyphora09") glyphora09::RunProgram(glyphora09::StartFilesOf(request, ""));
}

}  // namespace

void ResetEveryLayer() {
  headless::Reset();
  screen::ResetState();
  screen::ResetTextPen();
  fonts::ResetCurrentFont();
  dialogs::ResetState();
  glyphcut::ResetState();
  editor::ResetState();
}

int PlayProgram(const std::string& name, const std::vector<std::string>& arguments) {
  const command_line::ParsedLine line =
      command_line::ParseCommandLine(CommandLineOf(name), arguments);
  if (line.exit_code) {
    std::cout << line.out;
    std::cerr << line.err;
    return *line.exit_code;
  }
  try {
    RunNamed(name, line.request);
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
  } catch (const headless::VirtualTimeOut& out) {
    std::cerr << "glyphplay: the run went past " << out.limit_ms
              << " ms of virtual time (--max-virtual-ms)\n";
    return kStatusVirtualTimeOut;
  }
}

}  // namespace glyphplay
