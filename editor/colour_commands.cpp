// The Color menu: swapping two colours or replacing one colour in every glyph,
// the other colour being picked from the current glyph.
#include "dialogs/menus.h"
#include "editor/commands.h"
#include "editor/font_edits.h"
#include "editor/panels.h"
#include "editor/state.h"
#include "screen/input.h"

namespace editor {

namespace {

constexpr dialogs::MenuItem kColourMenu[] = {
    {"Swap", SwapColours},
    {"Replace", ReplaceColour},
};

}  // namespace

void ColourMenu() {
  dialogs::RunMenu(dialogs::kMenuLeft, dialogs::kMenuTop, "Color...", kColourMenu);
  screen::MouseHide();
  RedrawGlyphs();
  screen::MouseShow();
}

void SwapColours() {
  NameGesture("Swap colours");
  auto& editor = Editor();
  SaveItemUndo();
  const std::uint8_t current = editor.current_colour;
  PickGlyphColour();
  // The picked colour stays current; the pick has marked it already.
  SwapGlyphColours(editor.edited_font, current, editor.current_colour);
}

// The colour that was current is made current again, unless the profile
// keeps the picked colour (now gone from the glyphs) current.
void ReplaceColour() {
  NameGesture("Replace colour");
  auto& editor = Editor();
  SaveItemUndo();
  const std::uint8_t current = editor.current_colour;
  PickGlyphColour();
  const std::uint8_t picked = editor.current_colour;
  ReplaceGlyphColour(editor.edited_font, picked, current);
  if (editor.profile.replace_keeps_picked_colour) return;
  MarkColour(picked, kScreenBackground);
  editor.current_colour = current;
  DrawColourBox();
  MarkColour(current, kMarkColour);
}

}  // namespace editor
