#include "converter/dialogue.h"

#include <algorithm>
#include <cstdint>

#include "faults/error_numbers.h"
#include "files/files.h"
#include "fonts/font.h"
#include "platform/pc.h"

namespace glyphcut {

namespace {

constexpr int kExtensionLength = 3;

// An empty line, the prompt, then one whole number; the number is tested
// whole, so 270 is not taken for its low byte 14.
std::uint8_t AskSize(std::string_view prompt, int largest, std::string_view refusal) {
  pc::ConsoleWriteLine("");
  pc::ConsoleWriteLine(prompt);
  const pc::ConsoleNumber number = pc::ConsoleReadNumber();
  if (number.error_number != 0) pc::RunTimeError(number.error_number, "read number", "console");
  const std::int64_t value = number.value;
  if (value < 1 || value > largest) Refuse(refusal);
  return static_cast<std::uint8_t>(value);
}

}  // namespace

void Refuse(std::string_view line) {
  pc::ConsoleWriteLine(line);
  pc::ExitProgram(1);
}

fonts::Text AskSheetName() {
  pc::ConsoleClear();
  pc::ConsoleWriteLine(kBanner);
  pc::ConsoleWriteLine("");
  pc::ConsoleWriteLine(kNamePrompt);
  const auto line = pc::ConsoleReadLine();
  if (!line) pc::RunTimeError(faults::kErrorReadShort, "read name", "console");
  return fonts::MakeText(*line);
}

std::string SearchFailureLine(std::uint8_t code) {
  if (code == files::kPathNotFound) return "Path not found.";
  if (code == files::kFileNotFound || code == files::kNoMoreFiles) return "File not found.";
  return "DosError No. " + std::to_string(code);
}

void RefuseMissingSheet(const std::string& path) {
  const std::uint8_t code = files::DosFindFirst(path);
  if (code != files::kFound) Refuse(SearchFailureLine(code));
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
