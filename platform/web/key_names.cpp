#include "platform/web/key_names.h"

#include <array>
#include <utility>

#include "fonts/codepage.h"
#include "platform/devices.h"

namespace web {

namespace {

constexpr std::uint16_t Scan(std::uint16_t scan_code) {
  return static_cast<std::uint16_t>(scan_code << 8);
}

constexpr std::array<std::pair<std::string_view, std::uint16_t>, 24> kNamedKeys{{
    {"Enter", pc::kKeyEnter},
    {"Backspace", pc::kKeyBackspace},
    {"Escape", pc::kKeyEscape},
    {"Tab", pc::kKeyTab},
    {"ArrowUp", pc::kKeyUp},
    {"ArrowDown", pc::kKeyDown},
    {"ArrowLeft", pc::kKeyLeft},
    {"ArrowRight", pc::kKeyRight},
    {"Home", Scan(71)},
    {"End", Scan(79)},
    {"PageUp", Scan(73)},
    {"PageDown", Scan(81)},
    {"Insert", Scan(82)},
    {"Delete", Scan(83)},
    {"F1", pc::kKeyF1},
    {"F2", Scan(60)},
    {"F3", Scan(61)},
    {"F4", Scan(62)},
    {"F5", Scan(63)},
    {"F6", Scan(64)},
    {"F7", Scan(65)},
    {"F8", Scan(66)},
    {"F9", Scan(67)},
    {"F10", Scan(68)},
}};

constexpr std::uint8_t kFirstPrintable = 32;
constexpr std::uint8_t kDelete = 127;

}  // namespace

std::optional<std::uint16_t> KeystrokeFromKeyName(std::string_view key) {
  for (const auto& [name, keystroke] : kNamedKeys) {
    if (name == key) return keystroke;
  }
  // A character key's value is that one character; a longer value names a
  // key that has none.
  std::size_t pos = 0;
  const char32_t character = fonts::DecodeUtf8(key, pos);
  if (key.empty() || pos != key.size()) return std::nullopt;
  const auto code = fonts::CodeFromCodePoint(character);
  if (!code || *code < kFirstPrintable || *code == kDelete) return std::nullopt;
  return *code;
}

}  // namespace web
