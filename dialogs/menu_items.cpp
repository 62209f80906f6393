// Pop-up menus made from their tables of items: the list text and the
// dispatch of the chosen item.
#include "dialogs/click_sound.h"
#include "dialogs/dialog_fonts.h"
#include "dialogs/menus.h"

namespace dialogs {

namespace {

constexpr std::string_view kSeparator = "|";

}  // namespace

fonts::Text MenuList(std::string_view title, std::span<const MenuItem> items) {
  fonts::Text list = fonts::MakeText(title);
  fonts::AppendText(list, fonts::MakeText(kSeparator));
  for (const MenuItem& item : items) {
    fonts::AppendText(list, fonts::MakeText(item.label));
    fonts::AppendText(list, fonts::MakeText(kSeparator));
  }
  return list;
}

void RunMenu(int x, int y, std::string_view title, std::span<const MenuItem> items) {
  SelectInterfaceFont();
  const std::uint8_t chosen = PopupMenu(x, y, MenuList(title, items));
  ClickSound();
  SelectEditedFont();
  if (chosen == 0 || chosen > items.size()) return;
  if (const auto action = items[chosen - 1].action) action();
}

}  // namespace dialogs
