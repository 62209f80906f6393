// The keys of the main loop, which the screen's commands never read: each
// key is one gesture of the history.
#pragma once

#include <cstdint>

namespace editor {

// The key codes the keyboard gives for the Ctrl keys the loop takes.
inline constexpr std::uint8_t kCtrlG = 7;   // the guides on or off
inline constexpr std::uint8_t kCtrlY = 25;  // a step of the history done again
inline constexpr std::uint8_t kCtrlZ = 26;  // the last step taken back

// Takes one keystroke that waits and runs what it asks for: a character of
// the font range (a printable key, the Czech letters through the code page)
// becomes current; PgUp and PgDn make the previous or next character current
// (169 follows 32 backwards and 32 follows 169); the arrows shift the current
// glyph by one pixel as the arrow pad does; Ctrl+Z, Ctrl+Y and Ctrl+G.
// Other keys do nothing.
void RunKeyCommand();

// Empties the type-ahead buffer: what a dialog left there is no command.
void DropTypedAhead();

}  // namespace editor
