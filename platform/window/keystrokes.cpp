/*
 * Turns SDL key presses and composed text into 16-bit keystrokes, by table lookup and arithmetic
 * with no state kept between calls. PressKey asks for a window key first, then the fixed table,
 * then the Ctrl letters. That order matters: Enter is in the table too, so Alt+Enter would
 * otherwise reach the program as a plain Enter. Characters come separately, from text input
 * events.
 */
#include "platform/window/keystrokes.h"

#include <SDL_keyboard.h>

#include <array>
#include <utility>

#include "fonts/codepage.h"
#include "platform/devices.h"

namespace window {

namespace {

// The low byte stays 0, which marks a key without a character: Home is 71 << 8 = 18176.
constexpr std::uint16_t Scan(std::uint16_t scan_code) {
  return static_cast<std::uint16_t>(scan_code << 8);
}

// Keep the size equal to the number of entries: a missing one would leave a zero pair, which
// matches SDLK_UNKNOWN (0).
constexpr std::array<std::pair<SDL_Keycode, std::uint16_t>, 24> kKeys{{
    {SDLK_RETURN, pc::kKeyEnter},
    {SDLK_KP_ENTER, pc::kKeyEnter},
    {SDLK_BACKSPACE, pc::kKeyBackspace},
    {SDLK_ESCAPE, pc::kKeyEscape},
    {SDLK_TAB, pc::kKeyTab},
    {SDLK_UP, pc::kKeyUp},
    {SDLK_DOWN, pc::kKeyDown},
    {SDLK_LEFT, pc::kKeyLeft},
    {SDLK_RIGHT, pc::kKeyRight},
    {SDLK_HOME, Scan(71)},
    {SDLK_END, Scan(79)},
    {SDLK_PAGEUP, Scan(73)},
    {SDLK_PAGEDOWN, Scan(81)},
    {SDLK_INSERT, Scan(82)},
    {SDLK_DELETE, Scan(83)},
    {SDLK_F1, pc::kKeyF1},
    {SDLK_F2, Scan(60)},
    {SDLK_F3, Scan(61)},
    {SDLK_F4, Scan(62)},
    {SDLK_F5, Scan(63)},
    {SDLK_F6, Scan(64)},
    {SDLK_F7, Scan(65)},
    {SDLK_F8, Scan(66)},
    {SDLK_F9, Scan(67)},
}};

// The PC keyboard's scan codes of the letters a..z.
constexpr std::array<std::uint8_t, 26> kLetterScanCodes = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,
};

constexpr std::uint8_t kFirstPrintable = 32;
constexpr std::uint8_t kDelete = 127;

}  // namespace

std::optional<WindowKey> WindowKeyFromKey(SDL_Keycode key, std::uint16_t modifiers) {
  const bool alt = (modifiers & KMOD_ALT) != 0;
  if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
    return WindowKey::kToggleFullscreen;
  }
  if (key == SDLK_F10) return WindowKey::kToggleAspect;
  if (key == SDLK_F12) return WindowKey::kScreenshot;
  return std::nullopt;
}

std::optional<std::uint16_t> KeystrokeFromKey(SDL_Keycode key) {
  for (const auto& [code, keystroke] : kKeys) {
    if (code == key) return keystroke;
  }
  return std::nullopt;
}

std::optional<std::uint16_t> ControlKeystroke(SDL_Keycode key, std::uint16_t modifiers) {
  if ((modifiers & KMOD_CTRL) == 0 || (modifiers & KMOD_ALT) != 0) return std::nullopt;
  // Also keeps the index into kLetterScanCodes within 0..25.
  if (key < SDLK_a || key > SDLK_z) return std::nullopt;
  // Swapped before the lookup, so scan code and control character both become Y's: 21 << 8 | 25 =
  // 5401.
  if (key == SDLK_z && (modifiers & KMOD_SHIFT) != 0) key = SDLK_y;
  const auto letter = static_cast<std::size_t>(key - SDLK_a);
  const auto control = static_cast<std::uint16_t>(letter + 1);
  return static_cast<std::uint16_t>(Scan(kLetterScanCodes[letter]) | control);
}

std::vector<std::uint16_t> KeystrokesFromText(std::string_view utf8) {
  std::vector<std::uint16_t> keystrokes;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // DecodeUtf8 moves pos past the character it read; nothing else here advances the loop.
    const auto code = fonts::CodeFromCodePoint(fonts::DecodeUtf8(utf8, pos));
    if (code && *code >= kFirstPrintable && *code != kDelete) keystrokes.push_back(*code);
  }
  return keystrokes;
}

}  // namespace window
