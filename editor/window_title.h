// The window title: the program and the font's file name, marked with "*"
// while the font has changes that are not saved; or, while a command waits
// for a further press, what it waits for. The 320 x 200 screen is not touched.
#pragma once

#include <string>
#include <string_view>

namespace editor {

// What the commands that wait for a second press wait for.
inline constexpr std::string_view kCopyWaitTitle =
    "COPY: press the character that receives this glyph";
inline constexpr std::string_view kSwapWaitTitle = "SWAP: press the character to swap with";
inline constexpr std::string_view kShiftWaitTitle =
    "SHIFT: press the arrows; press elsewhere to stop";
inline constexpr std::string_view kColourPickWaitTitle = "Pick a colour from the glyph";

// "glyphora — NAME.fon", "glyphora — untitled", with "*" after the name while
// the edited font is modified; the first word is the profile's program name.
// Then what the last step back or forth did ("undone: Resize 9 × 12"), and,
// while the guides are shown, PointerOnGridText().
std::string FontTitle();
// " — cell (3, 5) of 65 U+0041 A, advance 7" while the pointer is on the
// grid's press region: its cell and the current character's code, Unicode
// character and advance width; empty elsewhere.
std::string PointerOnGridText();
// Sets the window title to FontTitle() (only when it changed).
void ShowFontTitle();
// Sets the window title to the text of a wait for a further press.
void ShowWaitingTitle(std::string_view what);

}  // namespace editor
