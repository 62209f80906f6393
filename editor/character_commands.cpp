// Commands on whole characters: undo, clear, copy and swap. COPY and SWAP take
// the other character from a press in the character table right after them.
#include <algorithm>

#include "dialogs/click_sound.h"
#include "editor/commands.h"
#include "editor/panels.h"
#include "editor/press_regions.h"
#include "editor/state.h"
#include "editor/window_title.h"
#include "fonts/font.h"
#include "screen/input.h"

namespace editor {

namespace {

// The picked character becomes current, framed, zoomed and measured.
void MakePickedCharacterCurrent(std::uint8_t code) {
  screen::MouseHide();
  MakeCharacterCurrent(code);
  DrawCharacterTable();
  screen::MouseShow();
}

// COPY and SWAP click before they wait for the target character, or when
// they are done.
bool ClicksFirst() {
  return Editor().profile.clicks_as_command_begins;
}

}  // namespace

// The undo copy stays, so a second UNDO changes nothing more; the current
// character and colour stay as they are.
void UndoLastChange() {
  NameGesture("UNDO");
  EditorState& state = Editor();
  state.edited_font.bytes = state.undo_copy.bytes;
  screen::MouseHide();
  DrawZoomedGlyph(state.current_character);
  DrawWidthBar();
  DrawCharacterTable();
  screen::MouseShow();
}

void ClearCharacter() {
  NameGesture("CLEAR");
  EditorState& state = Editor();
  SaveUndo();
  const auto glyph = fonts::Glyph(state.edited_font, state.current_character);
  std::fill(glyph.begin(), glyph.end(), state.current_colour);
  screen::MouseHide();
  RedrawGlyphs();
  screen::MouseShow();
}

std::optional<std::uint8_t> PickTableCharacter(std::string_view waiting_title) {
  ShowWaitingTitle(waiting_title);
  SamplePointerUntilNewPress();
  const EditorState& state = Editor();
  if (!InTablePressRegion(state.pointer_x)) return std::nullopt;
  const std::uint8_t code = TableCharacter(state.pointer_x, state.pointer_y);
  if (code > fonts::kLastCode) return std::nullopt;
  return code;
}

void CopyCharacter() {
  NameGesture("COPY");
  if (ClicksFirst()) dialogs::ClickSound();
  if (const auto target = PickTableCharacter(kCopyWaitTitle)) {
    EditorState& state = Editor();
    SaveUndo();
    const auto from = fonts::Glyph(state.edited_font, state.current_character);
    const auto to = fonts::Glyph(state.edited_font, *target);
    if (*target != state.current_character && from.size() == to.size()) {
      std::copy(from.begin(), from.end(), to.begin());
    }
    fonts::SetAdvanceWidth(state.edited_font, *target,
                           fonts::AdvanceWidth(state.edited_font, state.current_character));
    MakePickedCharacterCurrent(*target);
  }
  if (!ClicksFirst()) dialogs::ClickSound();
}

void SwapCharacters() {
  NameGesture("SWAP");
  if (ClicksFirst()) dialogs::ClickSound();
  if (const auto target = PickTableCharacter(kSwapWaitTitle)) {
    EditorState& state = Editor();
    SaveUndo();
    const std::uint8_t current = state.current_character;
    const auto current_glyph = fonts::Glyph(state.edited_font, current);
    std::swap_ranges(current_glyph.begin(), current_glyph.end(),
                     fonts::Glyph(state.edited_font, *target).begin());
    const std::uint8_t current_width = fonts::AdvanceWidth(state.edited_font, current);
    fonts::SetAdvanceWidth(state.edited_font, current,
                           fonts::AdvanceWidth(state.edited_font, *target));
    fonts::SetAdvanceWidth(state.edited_font, *target, current_width);
    MakePickedCharacterCurrent(*target);
  }
  if (!ClicksFirst()) dialogs::ClickSound();
}

}  // namespace editor
