#include "command_line/help_text.h"

#include <array>

#include "faults/error_numbers.h"
#include "platform/pc.h"

namespace command_line {

namespace {

// One row of the list of error numbers in the help text.
struct ErrorNumberLine {
  int number;
  const char* meaning;
};

constexpr std::array<ErrorNumberLine, 12> kErrorNumberLines{{
    {faults::kErrorFileNotFound, "file not found"},
    {faults::kErrorPathNotFound,
     "path not found (a directory on the path is missing, or too long a name)"},
    {faults::kErrorTooManyFiles, "too many files open"},
    {faults::kErrorAccessDenied, "access denied"},
    {faults::kErrorReadShort,
     "a read came short (a file too short, or the end of the console input)"},
    {faults::kErrorWriteFailed, "a write failed"},
    {faults::kErrorInvalidNumber,
     "invalid numeric format (a typed answer that is not a whole number)"},
    {faults::kErrorNotAFont, "not a font file"},
    {faults::kErrorBadBitmap, "glyphora09's picture in glyphora.dat is empty or too large"},
    {faults::kErrorLinkLoop, "a symbolic-link loop on the path"},
    {faults::kErrorReadFault, "a read failed for another reason (an input/output error)"},
    {faults::kErrorOutOfMemory, "out of memory"},
}};

std::string Padded(int number) {
  std::string text = std::to_string(number);
  return std::string(5 - text.size(), ' ') + text;
}

}  // namespace

std::string SharedHelpText() {
  std::string text =
      "Keys of the window (they never reach the program):\n"
      "  F11, Alt+Enter  fullscreen, or a window again\n"
      "  F10             square pixels, or 4:3 as a VGA monitor showed them\n"
      "                  (each row 1.2 times as tall as a pixel is wide)\n"
      "  F12             a screenshot of the 320 x 200 screen, written as\n"
      "                  PROGRAM-YYYYMMDD-HHMMSS.png into the starting directory\n"
      "\n"
      "With --save-settings the aspect and the fullscreen choice (and --scale)\n"
      "are kept in $XDG_CONFIG_HOME/glyphora/window.conf (~/.config when it is\n"
      "unset) and taken at every start; options given override them.\n"
      "\n"
      "Run-time errors: a file operation or allocation that fails where the\n"
      "program cannot go on ends it with \"Runtime error N at OPERATION: FILE\"\n"
      "on standard error and the exit code N:\n";
  for (const auto& error : kErrorNumberLines) {
    text += Padded(error.number) + "  " + error.meaning + "\n";
  }
  return text;
}

}  // namespace command_line
