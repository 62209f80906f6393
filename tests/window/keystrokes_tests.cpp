#include <gtest/gtest.h>

#include "platform/devices.h"
#include "platform/window/keystrokes.h"

namespace {

TEST(KeystrokeFromKey, GivesControlCharactersAndScanCodes) {
  struct Case {
    SDL_Keycode key;
    std::uint16_t keystroke;
  };
  const Case cases[] = {
      {SDLK_RETURN, 13},        {SDLK_KP_ENTER, 13},    {SDLK_BACKSPACE, 8},
      {SDLK_ESCAPE, 27},        {SDLK_TAB, 9},          {SDLK_UP, 72 << 8},
      {SDLK_DOWN, 80 << 8},     {SDLK_LEFT, 75 << 8},   {SDLK_RIGHT, 77 << 8},
      {SDLK_F1, 59 << 8},       {SDLK_F2, 60 << 8},     {SDLK_F9, 67 << 8},
      {SDLK_HOME, 71 << 8},     {SDLK_END, 79 << 8},    {SDLK_PAGEUP, 73 << 8},
      {SDLK_PAGEDOWN, 81 << 8}, {SDLK_INSERT, 82 << 8}, {SDLK_DELETE, 83 << 8},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(window::KeystrokeFromKey(c.key), std::optional<std::uint16_t>(c.keystroke))
        << "key " << c.key;
  }
}

TEST(KeystrokeFromKey, LeavesPrintableAndOtherKeysToTheTextInput) {
  for (const SDL_Keycode key :
       {SDLK_a, SDLK_SPACE, SDLK_1, SDLK_LSHIFT, SDLK_F10, SDLK_F11, SDLK_F12, SDLK_KP_5}) {
    EXPECT_FALSE(window::KeystrokeFromKey(key).has_value()) << "key " << key;
  }
}

TEST(WindowKeyFromKey, KeepsFullscreenAspectAndScreenshotKeysFromTheProgram) {
  using window::WindowKey;
  struct Case {
    SDL_Keycode key;
    std::uint16_t modifiers;
    std::optional<WindowKey> window_key;
  };
  const Case cases[] = {
      {SDLK_F11, KMOD_NONE, WindowKey::kToggleFullscreen},
      {SDLK_F11, KMOD_LSHIFT, WindowKey::kToggleFullscreen},
      {SDLK_RETURN, KMOD_LALT, WindowKey::kToggleFullscreen},
      {SDLK_RETURN, KMOD_RALT, WindowKey::kToggleFullscreen},
      {SDLK_KP_ENTER, KMOD_LALT, WindowKey::kToggleFullscreen},
      {SDLK_F10, KMOD_NONE, WindowKey::kToggleAspect},
      {SDLK_F12, KMOD_NONE, WindowKey::kScreenshot},
      {SDLK_RETURN, KMOD_NONE, std::nullopt},  // Enter alone is the program's
      {SDLK_RETURN, KMOD_LCTRL, std::nullopt},
      {SDLK_F9, KMOD_NONE, std::nullopt},
      {SDLK_a, KMOD_LALT, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(window::WindowKeyFromKey(c.key, c.modifiers), c.window_key)
        << "key " << c.key << " modifiers " << c.modifiers;
  }
}

// Ctrl and a letter as the PC's keyboard gives them: the letter's scan code
// and its control character; Ctrl+Shift+Z as Ctrl+Y.
TEST(ControlKeystroke, GivesTheControlCharacterWithTheLettersScanCode) {
  struct Case {
    SDL_Keycode key;
    std::uint16_t modifiers;
    std::optional<std::uint16_t> keystroke;
  };
  const Case cases[] = {
      {SDLK_z, KMOD_LCTRL, (44 << 8) | 26},
      {SDLK_y, KMOD_RCTRL, (21 << 8) | 25},
      {SDLK_g, KMOD_LCTRL, (34 << 8) | 7},
      {SDLK_a, KMOD_LCTRL, (30 << 8) | 1},
      {SDLK_z, KMOD_LCTRL | KMOD_LSHIFT, (21 << 8) | 25},
      {SDLK_z, KMOD_NONE, std::nullopt},
      {SDLK_z, KMOD_LCTRL | KMOD_LALT, std::nullopt},
      {SDLK_1, KMOD_LCTRL, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(window::ControlKeystroke(c.key, c.modifiers), c.keystroke)
        << "key " << c.key << " modifiers " << c.modifiers;
  }
}

TEST(KeystrokesFromText, KeepsPrintableAsciiAndCzechLetters) {
  struct Case {
    const char* utf8;
    std::vector<std::uint16_t> keystrokes;
  };
  const Case cases[] = {
      {"a Z~", {'a', ' ', 'Z', '~'}},
      {"č", {135}},
      {"Čř", {128, 169}},
      {"€ß", {}},        // not in the code page
      {"\t\r\x7f", {}},  // control characters come as key presses, not text
      {"x\xff"
       "y",
       {'x', 'y'}},  // a malformed byte is dropped
  };
  for (const auto& c : cases) {
    EXPECT_EQ(window::KeystrokesFromText(c.utf8), c.keystrokes) << c.utf8;
  }
}

}  // namespace
