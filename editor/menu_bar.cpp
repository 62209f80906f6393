#include "editor/menu_bar.h"

#include <array>
#include <string_view>

#include "dialogs/click_sound.h"
#include "editor/commands.h"
#include "editor/press_regions.h"
#include "editor/state.h"
#include "fonts/font.h"
#include "fonts/text.h"
#include "screen/framebuffer.h"
#include "screen/text_drawing.h"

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
    screen::SetTextPos(left, top + kTextRowHeight * static_cast<int>(i));
    screen::DrawText(fonts::MakeText(rows[i]));
  }
  fonts::SelectFont(Editor().edited_font);
}

void DrawMenuBar() {
  DrawTextRows(kMenuTextLeft, kMenuTextTop, kMenuRows);
  DrawMenuLines();
}

namespace {

// Where the profile clicks as a command begins, CLEAR clicks first; SWAP and
// COPY sound in their own steps.
void ClearCell() {
  if (Editor().profile.clicks_as_command_begins) dialogs::ClickSound();
  ClearCharacter();
}

}  // namespace

void RunMenuBarCell(const MenuBarCommands& own) {
  // By cell number: the left column from the bottom up, then the right one.
  const std::array<void (*)(), kMenuCellRows* 2> cells = {
      UndoLastChange, own.font,   own.save,  own.load,       own.quit,
      own.dos,        own.colour, ClearCell, SwapCharacters, CopyCharacter,
  };
  const std::uint8_t cell = MenuCell(Editor().pointer_x, Editor().pointer_y);
  if (cell < cells.size() && cells[cell] != nullptr) cells[cell]();
}

void RunMenuCommand() {
  static constexpr MenuBarCommands kOwnCells = {.font = FontMenu,
                                                .save = SaveCommand,
                                                .load = LoadMenu,
                                                .quit = QuitCommand,
                                                .dos = DosShell,
                                                .colour = ColourMenu};
  dialogs::ClickSound();
  RunMenuBarCell(kOwnCells);
}

}  // namespace editor
