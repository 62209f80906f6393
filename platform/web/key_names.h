// How a browser's keyboard becomes BIOS keystrokes: a key event's `key`
// value (a character, or the name of a key without one) to the keystroke the
// programs read. A pure function: no browser is needed.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace web {

// The keystroke of a KeyboardEvent.key value: a single character that the
// code page has (ASCII 32..126 as itself, the Czech letters as 128..169);
// Enter 13, Backspace 8, Escape 27, Tab 9; the arrows, F1..F10, Home, End,
// PageUp, PageDown, Insert and Delete as their scan code << 8 (character 0).
// The Ctrl keys the editors read in their main loop, named "Ctrl+z" (the
// history's step back), "Ctrl+y" and "Ctrl+Shift+z" (done again) and
// "Ctrl+g" (the guides), as the PC's keyboard gives them (Ctrl+Z 26, Ctrl+Y
// 25, Ctrl+G 7). None for every other key (Shift, a dead key, a character
// outside the page, every other Ctrl key: those stay the browser's).
std::optional<std::uint16_t> KeystrokeFromKeyName(std::string_view key);

}  // namespace web
