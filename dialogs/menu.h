// The modal dialogs: pop-up menu, confirmation and message box. Each
// saves the screen it covers, draws in the interface font, polls the mouse
// until it is done and puts the screen back.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "fonts/font.h"
#include "fonts/text.h"

namespace dialogs {

// The fonts that the dialogs switch between: they draw in the interface font
// and leave the edited font current. The program binds its own two fonts once
// at start-up; the Font objects must outlive every dialog.
void BindFonts(const fonts::Font& interface_font, const fonts::Font& edited_font);
// The layer's state as at start: no fonts bound.
void ResetState();
void SelectInterfaceFont();
void SelectEditedFont();

// The PC speaker at 200 Hz for 100 ms, then silence.
void ClickSound();

// A one-pixel frame on the rectangle's outer rows and columns around an
// interior in the fill colour; x1 < x2, y1 < y2.
void DrawBox(int x1, int y1, int x2, int y2, std::uint8_t frame, std::uint8_t fill);
// Where the pop-up menus and the confirmation open.
inline constexpr int kMenuLeft = 170;
inline constexpr int kMenuTop = 20;

// One item of a pop-up menu: its label and what choosing it does (none for an
// item that is listed but does nothing).
struct MenuItem {
  std::string_view label;
  void (*action)();
};

// The list that PopupMenu draws: the title, then each item's label, each of
// them ended by "|".
fonts::Text MenuList(std::string_view title, std::span<const MenuItem> items);
// PopupMenu of the items in the interface font, the click, then, with the
// edited font current again, the chosen item's action (none for a click
// outside).
void RunMenu(int x, int y, std::string_view title, std::span<const MenuItem> items);

// A menu at (x, y) from a "|"-separated list whose first entry is the title;
// in the current font. The chosen item 1..n, or 0 for a click outside. A
// press held as it opens (the one that opened it) chooses the item it is let
// go of on; let go of elsewhere, the menu waits for a click. It returns with
// the buttons up.
std::uint8_t PopupMenu(int x, int y, const fonts::Text& list);
// Drops typed keys, lets a press held from before go, then waits for the left
// button alone (and its release) or a key, which is left in the buffer.
void WaitClickOrKey();
// One line in a box at row 50 until a key is waiting or a new press of the
// left button alone is down (a press held as it opens is let go of first).
void MessageBox(const fonts::Text& text);
// The "Really?" menu at (kMenuLeft, kMenuTop); true for "YEAH!!!".
bool Confirm();

}  // namespace dialogs
