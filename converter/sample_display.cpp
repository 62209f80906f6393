#include "converter/sample_display.h"

#include <string>

#include "fonts/font.h"
#include "platform/pc.h"
#include "screen/framebuffer.h"
#include "screen/input.h"
#include "screen/text_drawing.h"
#include "screen/text_entry.h"

namespace glyphcut {

namespace {

// The font read back; current until the program ends.
fonts::Font& SampleFont() {
  static fonts::Font font;
  return font;
}

void WaitForKey() {
  while (!screen::KeyWaiting()) {
  }
}

}  // namespace

void ResetState() {
  SampleFont() = fonts::Font{};
}

void LoadSampleFont(const std::string& font_path) {
  fonts::FontFileResult file = fonts::ReadFontFile(font_path);
  if (!file.ok()) {
    const fonts::FontFileReport report = fonts::FontFileReportOf(*file.fault);
    pc::RunTimeError(report.code, report.operation, font_path);
  }
  SampleFont() = std::move(file.value);
  fonts::SelectFont(SampleFont());
}

fonts::Text SampleLine() {
  return fonts::MakeText("Zeměpis, z ní piš. Zemepis, z ni pis.");
}

void ShowSample(const std::string& font_path, fonts::Text& typing_buffer) {
  LoadSampleFont(font_path);
  screen::ClearScreen(kSampleBackground);
  screen::SetTextPos(kSampleX, kSampleY);
  screen::DrawText(SampleLine());
  const std::string wrote = "glyphcut \u2014 wrote " + font_path;
  pc::SetWindowTitle(wrote + "; type a line to try it, then Enter");
  typing_buffer.length = kTypingLength;
  screen::SetTextPos(kTypingX, kTypingY);
  screen::ReadText(typing_buffer);
  screen::SetTextPos(kEchoX, kEchoY);
  screen::DrawText(typing_buffer);
  pc::Delay(kFinalDelayMs);
  pc::SetWindowTitle(wrote + "; press a key to end");
  WaitForKey();
  screen::LeaveGraphicsMode();
  pc::ExitProgram(0);
}

}  // namespace glyphcut
