#include "converter/dialogue.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "fonts/font.h"
#include "platform/pc.h"

namespace glyphcut {

namespace {

constexpr std::uint8_t kDot = '.';
constexpr int kExtensionLength = 3;

// The position (1..length) of the first "." of a text, 0 when it has none.
int FirstDot(const fonts::Text& text) {
  const auto codes = std::span(text.codes).first(text.length);
  const auto dot = std::find(codes.begin(), codes.end(), kDot);
  return dot == codes.end() ? 0 : static_cast<int>(dot - codes.begin()) + 1;
}

// An empty line, the prompt, then one whole number; the number is tested
// whole, so 270 is not taken for its low byte 14.
std::uint8_t AskSize(std::string_view prompt, int largest, std::string_view refusal) {
  pc::ConsoleWriteLine("");
  pc::ConsoleWriteLine(prompt);
  const std::int64_t value = pc::ConsoleReadNumber();
  if (value < 1 || value > largest) Refuse(refusal);
  return static_cast<std::uint8_t>(value);
}

}  // namespace

void Refuse(std::string_view line) {
  pc::ConsoleWriteLine(line);
  pc::ExitProgram(0);
}

fonts::Text AskSheetName() {
  pc::ConsoleClear();
  pc::ConsoleWriteLine(kBanner);
  pc::ConsoleWriteLine("");
  pc::ConsoleWriteLine(kNamePrompt);
  const auto line = pc::ConsoleReadLine();
  if (!line) pc::RunTimeError(pc::kErrorReadShort, "read name", "console");
  return fonts::MakeText(*line);
}

bool IsBmpName(fonts::Text& name) {
  if (FirstDot(name) == 0) fonts::AppendText(name, fonts::MakeText(".bmp"));
  const int dot = FirstDot(name);
  if (dot == 0) return false;  // the name was full: no room for the ".bmp"
  name.length = static_cast<std::uint8_t>(std::min<int>(name.length, dot + kExtensionLength));
  const fonts::Text bmp = fonts::MakeText("bmp");
  return name.length == dot + kExtensionLength &&
         std::equal(bmp.codes.begin(), bmp.codes.begin() + kExtensionLength,
                    name.codes.begin() + dot);
}

std::string SearchFailureLine(std::uint8_t code) {
  if (code == pc::kPathNotFound) return "Path not found.";
  if (code == pc::kFileNotFound || code == pc::kNoMoreFiles) return "File not found.";
  return "DosError No. " + std::to_string(code);
}

void RefuseMissingSheet(const std::string& path) {
  const std::uint8_t code = pc::DosFindFirst(path);
  if (code != pc::kFound) Refuse(SearchFailureLine(code));
}

std::uint8_t AskFontWidth() {
  return AskSize(kWidthPrompt, fonts::kMaxWidth, kWidthRefusal);
}

std::uint8_t AskFontHeight() {
  return AskSize(kHeightPrompt, fonts::kMaxHeight, kHeightRefusal);
}

fonts::Text OutputName(const fonts::Text& sheet_name) {
  fonts::Text name = sheet_name;
  name.length = static_cast<std::uint8_t>(std::max(0, name.length - kExtensionLength));
  fonts::AppendText(name, fonts::MakeText("fon"));
  return name;
}

}  // namespace glyphcut
