#include "editor/resources/font_art.h"

#include <charconv>
#include <cstddef>
#include <optional>

#include "fonts/codepage.h"

namespace editor {
namespace {

struct Line {
  std::string_view text;
  int number = 0;
};

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  int number = 1;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back({line, number++});
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool IsIgnored(std::string_view line) {
  return line.empty() || line.front() == ';';
}

std::string At(const Line& line, const std::string& message) {
  return "line " + std::to_string(line.number) + ": " + message;
}

// The one character a label names, or none when the label is a word.
std::optional<char32_t> SingleCharacter(std::string_view label) {
  std::size_t pos = 0;
  const char32_t first = fonts::DecodeUtf8(label, pos);
  if (pos != label.size()) return std::nullopt;
  return first;
}

// Checks a header line and gives its code, or records why it is no header.
std::optional<int> ReadHeader(const Line& line, std::vector<std::string>& errors) {
  int code = 0;
  const char* begin = line.text.data();
  const char* end = begin + line.text.size();
  const auto [rest, error] = std::from_chars(begin, end, code);
  if (error != std::errc{} || rest == end || *rest != ' ' || rest + 1 == end) {
    errors.push_back(At(line, "expected a header \"<code> <label>\""));
    return std::nullopt;
  }
  if (code < fonts::kFirstCode || code > fonts::kLastCode) {
    errors.push_back(At(line, "code " + std::to_string(code) + " is outside 32..169"));
    return std::nullopt;
  }
  const std::string_view label(rest + 1, static_cast<std::size_t>(end - rest - 1));
  const auto character = SingleCharacter(label);
  if (character && fonts::CodeFromCodePoint(*character) != code) {
    errors.push_back(At(line, "label " + std::string(label) + " is not the character of code " +
                                  std::to_string(code)));
  }
  return code;
}

bool IsRow(std::string_view line) {
  return line.size() == kArtWidth && line.find_first_not_of("#.") == std::string_view::npos;
}

void ReadRow(std::string_view line, int row, InkMask& ink) {
  for (int x = 0; x < kArtWidth; ++x) ink[row * kArtWidth + x] = line[x] == '#';
}

}  // namespace

FontArt ReadFontArt(std::string_view text) {
  FontArt art;
  const std::vector<Line> lines = SplitLines(text);
  std::size_t i = 0;
  while (i < lines.size()) {
    const Line& header = lines[i++];
    if (IsIgnored(header.text)) continue;
    const auto code = ReadHeader(header, art.errors);
    if (!code) continue;
    const auto index = static_cast<std::size_t>(*code - fonts::kFirstCode);
    if (art.drawn[index]) art.errors.push_back(At(header, "code drawn twice"));
    InkMask ink{};
    int row = 0;
    // A line that is no row ends the block and is read as the next header.
    while (row < kArtHeight && i < lines.size() && IsRow(lines[i].text)) {
      ReadRow(lines[i++].text, row++, ink);
    }
    if (row < kArtHeight) {
      art.errors.push_back(At(header, "block has " + std::to_string(row) + " of 11 rows"));
      continue;
    }
    art.ink[index] = ink;
    art.drawn[index] = true;
  }
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    if (!art.drawn[code - fonts::kFirstCode]) {
      art.errors.push_back("no block for code " + std::to_string(code));
    }
  }
  return art;
}

}  // namespace editor
