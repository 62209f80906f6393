#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "platform/web/key_names.h"

namespace {

TEST(KeystrokeFromKeyName, GivesCharactersControlKeysAndScanCodes) {
  struct Case {
    std::string_view key;
    std::optional<std::uint16_t> keystroke;
  };
  const Case cases[] = {
      {"a", 'a'},
      {"Z", 'Z'},
      {" ", ' '},
      {"~", '~'},
      {"\xC3\xA1", 160},  // á
      {"\xC4\x8C", 128},  // Č
      {"\xC5\xBE", 145},  // ž
      {"Enter", 13},
      {"Backspace", 8},
      {"Escape", 27},
      {"Tab", 9},
      {"ArrowUp", 72 << 8},
      {"ArrowLeft", 75 << 8},
      {"F1", 59 << 8},
      {"F10", 68 << 8},
      {"Delete", 83 << 8},
      {"PageDown", 81 << 8},
      {"PageUp", 73 << 8},
      {"Ctrl+z", (44 << 8) | 26},
      {"Ctrl+Shift+z", (21 << 8) | 25},
      {"Ctrl+y", (21 << 8) | 25},
      {"Ctrl+g", (34 << 8) | 7},
      // Every other Ctrl key is the browser's.
      {"Ctrl+Shift+y", std::nullopt},
      {"Ctrl+Shift+g", std::nullopt},
      {"Ctrl+r", std::nullopt},
      {"Ctrl+t", std::nullopt},
      {"Ctrl+c", std::nullopt},
      {"Ctrl+Z", std::nullopt},
      {"Shift", std::nullopt},
      {"Dead", std::nullopt},
      {"F11", std::nullopt},
      {"", std::nullopt},
      {"\xE2\x82\xAC", std::nullopt},  // € is not on the code page
      {"ab", std::nullopt},
      {"\x7F", std::nullopt},
      {"\xC3", std::nullopt},  // a cut UTF-8 sequence
  };
  for (const auto& c : cases) {
    EXPECT_EQ(web::KeystrokeFromKeyName(c.key), c.keystroke) << "key \"" << c.key << '"';
  }
}

}  // namespace
