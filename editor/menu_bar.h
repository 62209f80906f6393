// The menu bar: ten cells of commands at the top right of the screen.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "editor/layout.h"

namespace editor {

// Lines of text in the interface font, one every kTextRowHeight rows from
// (left, top) down, as the menu bar and glyphora09's fixed boxes are
// lettered; leaves the edited font current.
void DrawTextRows(int left, int top, std::span<const std::string_view> rows);

// The commands of the cells that are each program's own; the editing cells
// (UNDO, CLEAR, SWAP, COPY) are the shared editor's.
struct MenuBarCommands {
  void (*font)();
  void (*save)();
  void (*load)();
  void (*quit)();
  void (*dos)();
  void (*colour)();
};

// Runs the command of the menu-bar cell under the editor's pointer; the
// columns x 317..319 give cells 10..14, which run nothing. The press on the
// bar itself makes no sound here.
void RunMenuBarCell(const MenuBarCommands& own);

// The five rows of labels in the interface font and the lines between the
// cells; leaves the edited font current.
void DrawMenuBar();

}  // namespace editor
