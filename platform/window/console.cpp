// The text console: the terminal the program was started from.
#include <unistd.h>

#include <iostream>

#include "platform/pc.h"

namespace pc {

namespace {

// Erases the whole screen, then homes the cursor, which the erase alone leaves in place.
constexpr const char* kClearTerminal = "\x1b[2J\x1b[H";

}  // namespace

void ConsoleClear() {
  // Output redirected to a file or pipe gets no escape bytes.
  if (::isatty(STDOUT_FILENO)) std::cout << kClearTerminal << std::flush;
}

void ConsoleWriteLine(std::string_view line) {
  std::cout << line << '\n' << std::flush;
}

void ConsoleWriteError(std::string_view line) {
  std::cerr << line << '\n' << std::flush;
}

std::optional<std::string> ConsoleReadLine() {
  std::string line;
  // A final line without a newline is still returned; an empty line is not the end of input.
  if (!std::getline(std::cin, line)) return std::nullopt;
  // Input with CRLF endings keeps its CR after getline.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace pc
