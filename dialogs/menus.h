// The pop-up menus and the confirmation. Each saves the screen it covers,
// polls the mouse until it is done and puts the screen back.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "fonts/text.h"

namespace dialogs {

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
// The "Really?" menu at (kMenuLeft, kMenuTop); true for "YEAH!!!".
bool Confirm();

}  // namespace dialogs
