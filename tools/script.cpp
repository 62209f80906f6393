#include "tools/script.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include "fonts/codepage.h"
#include "platform/devices.h"

namespace glyphplay {

namespace {

using headless::Step;
using headless::StepKind;

std::string_view Trim(std::string_view s) {
  const auto start = s.find_first_not_of(" \t\r");
  if (start == std::string_view::npos) return {};
  const auto end = s.find_last_not_of(" \t\r");
  return s.substr(start, end - start + 1);
}

std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  std::size_t pos = 0;
  while (pos < s.size()) {
    const auto start = s.find_first_not_of(" \t", pos);
    if (start == std::string_view::npos) break;
    auto end = s.find_first_of(" \t", start);
    if (end == std::string_view::npos) end = s.size();
    words.push_back(s.substr(start, end - start));
    pos = end;
  }
  return words;
}

std::optional<long> Number(std::string_view word, long min, long max) {
  long value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc{} || end != word.data() + word.size() || value < min || value > max) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::uint16_t> ButtonBits(std::string_view name) {
  if (name == "left") return pc::kButtonLeft;
  if (name == "right") return pc::kButtonRight;
  if (name == "middle") return pc::kButtonMiddle;
  return std::nullopt;
}

// The keys without a character beside the arrows: their scan codes.
std::optional<int> ScanCodeOfName(std::string_view name) {
  static constexpr std::pair<std::string_view, int> kScanCodes[] = {
      {"home", 71}, {"end", 79}, {"pgup", 73}, {"pgdn", 81}, {"insert", 82}, {"delete", 83},
      {"f1", 59},   {"f2", 60},  {"f3", 61},   {"f4", 62},   {"f5", 63},     {"f6", 64},
      {"f7", 65},   {"f8", 66},  {"f9", 67},   {"f10", 68},
  };
  for (const auto& [key, scan] : kScanCodes) {
    if (key == name) return scan;
  }
  return std::nullopt;
}

std::optional<std::uint16_t> KeyStroke(std::string_view name) {
  if (name == "enter") return pc::kKeyEnter;
  if (name == "backspace") return pc::kKeyBackspace;
  if (name == "escape") return pc::kKeyEscape;
  if (name == "tab") return pc::kKeyTab;
  if (name == "up") return pc::kKeyUp;
  if (name == "down") return pc::kKeyDown;
  if (name == "left") return pc::kKeyLeft;
  if (name == "right") return pc::kKeyRight;
  if (const auto scan = ScanCodeOfName(name)) return static_cast<std::uint16_t>(*scan << 8);
  if (const auto code = Number(name, 0, 255)) return static_cast<std::uint16_t>(*code);
  return std::nullopt;
}

struct Parser {
  ParsedScript result;
  std::uint64_t now_ms = 0;
  int line_number = 0;

  void Add(Step step) {
    step.time_ms = now_ms;
    step.line_number = line_number;
    result.steps.push_back(std::move(step));
  }

  void Fail(std::string message) {
    if (!result.ok) return;
    result.ok = false;
    result.error_line = line_number;
    result.error = std::move(message);
  }

  // A step whose argument is the rest of the line.
  bool ParseTextStep(std::string_view verb, std::string_view rest) {
    if (verb == "type") {
      for (std::uint8_t code : fonts::CodesFromUtf8(rest)) {
        Add({.kind = StepKind::kKey, .key = code});
        now_ms += kTypeIntervalMs;
      }
    } else if (verb == "line") {
      Add({.kind = StepKind::kLine, .text = std::string(rest)});
    } else if (verb == "expect-title") {
      Add({.kind = StepKind::kExpectTitle, .text = std::string(Trim(rest))});
    } else if (verb == "shot" || verb == "dump") {
      if (Trim(rest).empty()) {
        Fail(std::string(verb) + " needs a file name");
      } else {
        Add({.kind = verb == "shot" ? StepKind::kShot : StepKind::kDump,
             .text = std::string(Trim(rest))});
      }
    } else {
      return false;
    }
    return true;
  }

  void ParseWordStep(const std::vector<std::string_view>& words) {
    const std::string_view verb = words[0];
    const std::size_t args = words.size() - 1;
    const auto x = [&] { return args >= 1 ? Number(words[1], 0, 319) : std::nullopt; };
    const auto y = [&] { return args >= 2 ? Number(words[2], 0, 199) : std::nullopt; };
    if (verb == "move" || verb == "click") {
      if (args != 2 || !x() || !y())
        return Fail(std::string(verb) + " needs X 0..319 and Y 0..199");
      Add({.kind = StepKind::kMove, .x = static_cast<int>(*x()), .y = static_cast<int>(*y())});
      if (verb == "click") {
        now_ms += kClickSettleMs;
        Add({.kind = StepKind::kDown, .buttons = pc::kButtonLeft});
        now_ms += kClickHoldMs;
        Add({.kind = StepKind::kUp, .buttons = 7});
      }
    } else if (verb == "down" || verb == "up") {
      if (args > 1) return Fail(std::string(verb) + " takes at most one button");
      std::uint16_t bits = verb == "down" ? pc::kButtonLeft : 7;
      if (args == 1) {
        const auto named = ButtonBits(words[1]);
        if (!named) return Fail("unknown button '" + Quoted(words[1]) + "'");
        bits = *named;
      }
      Add({.kind = verb == "down" ? StepKind::kDown : StepKind::kUp, .buttons = bits});
    } else if (verb == "wait") {
      const auto ms = args == 1 ? Number(words[1], 0, 100'000'000) : std::nullopt;
      if (!ms) return Fail("wait needs a number of milliseconds");
      now_ms += static_cast<std::uint64_t>(*ms);
    } else if (verb == "key") {
      const auto key = args == 1 ? KeyStroke(words[1]) : std::nullopt;
      if (!key) return Fail("key needs a key name or a code 0..255");
      Add({.kind = StepKind::kKey, .key = *key});
    } else if (verb == "expect-pixel") {
      const auto value = args == 3 ? Number(words[3], 0, 255) : std::nullopt;
      if (!x() || !y() || !value) return Fail("expect-pixel needs X, Y and a colour 0..255");
      Add({.kind = StepKind::kExpectPixel,
           .x = static_cast<int>(*x()),
           .y = static_cast<int>(*y()),
           .value = static_cast<std::uint8_t>(*value)});
    } else if (verb == "settle") {
      const auto ms = args == 0   ? std::optional<long>(kDefaultSettleMs)
                      : args == 1 ? Number(words[1], 1, 100'000'000)
                                  : std::nullopt;
      if (!ms) return Fail("settle takes at most a number of milliseconds 1..100000000");
      Add({.kind = StepKind::kSettle, .limit_ms = static_cast<std::uint64_t>(*ms)});
    } else {
      Fail("unknown step '" + Quoted(verb) + "'");
    }
  }

  void ParseLine(std::string_view raw) {
    const std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') return;
    const auto verb_end = line.find_first_of(" \t");
    const std::string_view verb = line.substr(0, verb_end);
    std::string_view rest;
    if (verb_end != std::string_view::npos) {
      rest = raw.substr(raw.find(verb) + verb.size() + 1);  // the text after one blank
      if (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
    }
    if (ParseTextStep(verb, rest)) return;
    const auto comment = line.find('#');
    ParseWordStep(Words(line.substr(0, comment)));
  }
};

}  // namespace

std::string Quoted(std::string_view word) {
  if (word.size() <= kQuotedBytes) return std::string(word);
  std::size_t end = kQuotedBytes;
  while (end > 0 && (static_cast<std::uint8_t>(word[end]) & 0xC0) == 0x80) --end;
  return std::string(word.substr(0, end)) + "...";
}

ParsedScript ParseScript(std::string_view script) {
  Parser parser;
  std::size_t pos = 0;
  while (pos <= script.size() && parser.result.ok) {
    auto end = script.find('\n', pos);
    if (end == std::string_view::npos) end = script.size();
    ++parser.line_number;
    if (end - pos > kMaxLineBytes) {
      parser.Fail("the line is longer than " + std::to_string(kMaxLineBytes) + " bytes");
      break;
    }
    parser.ParseLine(script.substr(pos, end - pos));
    pos = end + 1;
  }
  if (!parser.result.ok) {
    parser.result.steps.clear();
    return parser.result;
  }
  parser.Add({.kind = StepKind::kEnd});
  return parser.result;
}

}  // namespace glyphplay
