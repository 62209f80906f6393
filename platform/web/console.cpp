// The text console on the web PC: the page's panel under the canvas, with an
// input line. A read waits at the yield point until a line is entered.
#include <emscripten.h>

#include <string>

#include "platform/pc.h"
#include "platform/web/web_pc.h"

namespace {

EM_JS(void, ClearPanel, (), { GlyphWeb.consoleClear(); });
EM_JS(void, WriteToPanel, (const char* text, int is_error),
      { GlyphWeb.consoleWrite(UTF8ToString(text), is_error); });
EM_JS(int, WaitingLineBytes, (), { return GlyphWeb.consoleLineBytes(); });
EM_JS(void, TakeWaitingLine, (char* buffer, int size), { GlyphWeb.consoleTakeLine(buffer, size); });
EM_JS(void, AskForLine, (int asking), { GlyphWeb.consoleAsk(asking); });

}  // namespace

namespace web {

void WriteErrorLine(std::string_view line) {
  WriteToPanel(std::string(line).c_str(), 1);
}

}  // namespace web

namespace pc {

void ConsoleClear() {
  ClearPanel();
}

void ConsoleWriteLine(std::string_view line) {
  WriteToPanel(std::string(line).c_str(), 0);
}

void ConsoleWriteError(std::string_view line) {
  web::WriteErrorLine(line);
}

// The page has no end of input: a read waits until a line comes.
std::optional<std::string> ConsoleReadLine() {
  AskForLine(1);
  int bytes = 0;
  while ((bytes = WaitingLineBytes()) < 0) {
    web::ServicePage();
    web::Yield(-1);
  }
  AskForLine(0);
  std::string line(static_cast<std::size_t>(bytes) + 1, '\0');
  TakeWaitingLine(line.data(), bytes + 1);
  line.resize(static_cast<std::size_t>(bytes));
  return line;
}

}  // namespace pc
