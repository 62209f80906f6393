#include "converter_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "converter/glyphcut.h"
#include "platform/devices.h"
#include "platform/headless/headless.h"
#include "platform/pc.h"
#include "tests/support/scripted_run.h"

namespace converter_tests {

namespace fs = std::filesystem;

void WriteSheet(const std::string& path, const BmpOptions& options) {
  WriteBytes(path, BmpBytes(options));
}

std::uint8_t ExpectedGlyphPixel(int code, int x, int y, int width, int height) {
  const int cell = code - 32;
  return PatternPixel(width * (cell % 20) + x, height * (cell / 20) + y);
}

RunResult RunGlyphcut(const std::string& script) {
  RunResult result;
  result.exit_code = scripted_run::RunProgram(script, glyphcut::RunProgram);
  result.console = headless::ConsoleOutput();
  result.errors = headless::ErrorReports();
  return result;
}

std::string AnswersScript(const std::string& name, int width, int height,
                          const std::string& typed) {
  std::string script = "line " + name + "\nline " + std::to_string(width) + "\nline " +
                       std::to_string(height) + "\nwait 100\n";
  if (!typed.empty()) script += "type " + typed + "\n";
  return script + "key enter\nwait 100\nkey 32\nwait 10\n";
}

std::uint8_t ScreenPixel(int x, int y) {
  return pc::TheMachine().video[kSheetWidth * y + x];
}

void ConverterTest::SetUp() {
  scratch_.Enter("glyphcut-test");
  directory_ = scratch_.path();
}

void ConverterTest::TearDown() {
  scratch_.Leave();
}

}  // namespace converter_tests
