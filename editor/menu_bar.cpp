#include "editor/menu_bar.h"

#include <array>
#include <string_view>

#include "dialogs/menu.h"
#include "editor/commands.h"
#include "editor/press_regions.h"
#include "editor/state.h"
#include "fonts/font.h"
#include "fonts/text.h"
#include "screen/framebuffer.h"

namespace editor {

namespace {

constexpr std::array<std::string_view, 5> kMenuRows = {
    "QUIT  COPY", "LOAD  SWAP", "SAVE CLEAR", "FONT COLOR", "UNDO DOS..",
};

void DrawMenuLines() {
  const ScreenRect& bar = kMenuBar.drawn;
  for (int x : {kMenuBarMiddle, bar.right, bar.left}) {
    screen::DrawLine(x, bar.top, x, bar.bottom, kMenuLineColour);
  }
  for (int i = 0; i <= kMenuCellRows; ++i) {
    const int y = bar.top + kTextRowHeight * i;
    screen::DrawLine(bar.left, y, bar.right, y, kMenuLineColour);
  }
}

}  // namespace

void DrawTextRows(int left, int top, std::span<const std::string_view> rows) {
  fonts::SelectFont(Editor().interface_font);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    fonts::SetTextPos(left, top + kTextRowHeight * static_cast<int>(i));
    fonts::DrawText(fonts::MakeText(rows[i]));
  }
  fonts::SelectFont(Editor().edited_font);
}

void DrawMenuBar() {
  DrawTextRows(kMenuTextLeft, kMenuTextTop, kMenuRows);
  DrawMenuLines();
}

// The press on the bar makes no click here. Where the profile clicks as a
// command begins, CLEAR clicks first; SWAP and COPY sound in their own steps.
bool RunEditingCell(std::uint8_t cell) {
  switch (cell) {
    case kUndoCell:
      UndoLastChange();
      return true;
    case kClearCell:
      if (Editor().profile.clicks_as_command_begins) dialogs::ClickSound();
      ClearCharacter();
      return true;
    case kSwapCell:
      SwapCharacters();
      return true;
    case kCopyCell:
      CopyCharacter();
      return true;
    default:
      return false;
  }
}

// The columns x 317..319 give cells 10..14, which run nothing.
void RunMenuCommand() {
  dialogs::ClickSound();
  const std::uint8_t cell = MenuCell(Editor().pointer_x, Editor().pointer_y);
  if (RunEditingCell(cell)) return;
  switch (cell) {
    case kFontCell:
      FontMenu();
      break;
    case kSaveCell:
      SaveCommand();
      break;
    case kLoadCell:
      LoadMenu();
      break;
    case kQuitCell:
      QuitCommand();
      break;
    case kDosCell:
      DosShell();
      break;
    case kColourCell:
      ColourMenu();
      break;
    default:
      break;
  }
}

}  // namespace editor
