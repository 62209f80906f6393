#include "editor/window_title.h"

#include "editor/press_regions.h"
#include "editor/state.h"
#include "fonts/codepage.h"
#include "fonts/font.h"
#include "platform/pc.h"

namespace editor {

namespace {

// The main loop asks for the title on every pass; the window hears of it only
// when it changes.
void SetTitle(std::string_view title) {
  std::string& shown = Editor().window_title;
  if (title == shown) return;
  shown = title;
  pc::SetWindowTitle(title);
}

// "U+0041 A": the Unicode code point and the character of a font code's
// glyph (the full block for the cursor's code 127, as in the exports).
std::string UnicodeText(std::uint8_t code) {
  const char32_t point = fonts::GlyphCharacter(code);
  std::string hex = "0000";
  static constexpr char kDigits[] = "0123456789ABCDEF";
  for (int i = 0; i < 4; ++i) hex[3 - i] = kDigits[(point >> (4 * i)) & 0xF];
  return "U+" + hex + " " + fonts::Utf8FromCodePoint(point);
}

}  // namespace

std::string PointerOnGridText() {
  const EditorState& state = Editor();
  if (!InGridPressRegion(state.pointer_x, state.pointer_y)) return {};
  const std::uint8_t code = state.current_character;
  return " \u2014 cell (" + std::to_string(GridColumn(state.pointer_x)) + ", " +
         std::to_string(GridRow(state.pointer_y)) + ") of " + std::to_string(code) + " " +
         UnicodeText(code) + ", advance " +
         std::to_string(fonts::AdvanceWidth(state.edited_font, code));
}

std::string FontTitle() {
  const EditorState& state = Editor();
  std::string title(state.profile.program_name);
  title += " \u2014 ";
  title += state.kept_font_name.empty() ? "untitled" : state.kept_font_name;
  if (EditedFontIsModified()) title += '*';
  if (!state.title_note.empty()) title += " \u2014 " + state.title_note;
  if (state.guides_shown) title += PointerOnGridText();
  return title;
}

void ShowFontTitle() {
  SetTitle(FontTitle());
}

void ShowWaitingTitle(std::string_view what) {
  SetTitle(what);
}

}  // namespace editor
