// How the window's keyboard becomes BIOS keystrokes: control keys and keys
// without a character from key presses, characters from the text the window
// system composes. Pure functions over SDL's key codes: no window is needed.
#pragma once

#include <SDL_keycode.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace window {

// The keys the window keeps for itself: they never reach the program.
enum class WindowKey : std::uint8_t {
  kToggleFullscreen,  // F11, Alt+Enter
  kToggleAspect,      // F10: square or 4:3 pixels
  kScreenshot,        // F12
};

// The window's own key of a key press with SDL's modifier bits, if it is one.
std::optional<WindowKey> WindowKeyFromKey(SDL_Keycode key, std::uint16_t modifiers);

// The keystroke of a pressed key that the text input does not deliver: Enter
// (either one) 13, Backspace 8, Escape 27, Tab 9, and the arrows, F1..F9,
// Home, End, PgUp, PgDn, Insert and Delete as their scan code << 8. None for
// every other key (printable keys arrive as text).
std::optional<std::uint16_t> KeystrokeFromKey(SDL_Keycode key);

// The keystroke of a letter pressed with Ctrl (and without Alt), as the PC's
// keyboard gives it: the letter's scan code << 8 and its control character,
// Ctrl+A 1 to Ctrl+Z 26. Ctrl+Shift+Z, the same keystroke as Ctrl+Z on the
// PC, is given as Ctrl+Y (25), which editors take as its meaning, do again.
// None for other keys; text input delivers no character for these.
std::optional<std::uint16_t> ControlKeystroke(SDL_Keycode key, std::uint16_t modifiers);

// The keystrokes of composed text (UTF-8): ASCII 32..126 as themselves and the
// Czech letters of the code page as 128..169; other characters are dropped.
std::vector<std::uint16_t> KeystrokesFromText(std::string_view utf8);

}  // namespace window
