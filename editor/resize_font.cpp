// Resize: a new glyph size for the whole font, asked in two prompts.
#include <optional>
#include <string>

#include "dialogs/dialog_fonts.h"
#include "dialogs/prompts.h"
#include "editor/commands.h"
#include "editor/font_edits.h"
#include "editor/panels.h"
#include "editor/size_areas.h"
#include "editor/state.h"
#include "screen/input.h"
#include "screen/text_entry.h"

namespace editor {

namespace {

constexpr std::uint8_t kSizeDigits = 2;

// The whole text as a whole number: an optional sign and at least one digit,
// nothing else.
std::optional<int> WholeNumber(const fonts::Text& text) {
  int position = 1;
  int sign = 1;
  const std::uint8_t first = fonts::CodeAt(text, 1);
  if (first == '+' || first == '-') {
    sign = first == '-' ? -1 : 1;
    ++position;
  }
  if (position > text.length) return std::nullopt;
  int value = 0;
  for (; position <= text.length; ++position) {
    const std::uint8_t code = fonts::CodeAt(text, position);
    if (code < '0' || code > '9') return std::nullopt;
    value = value * 10 + (code - '0');
  }
  return sign * value;
}

// Asks for one dimension; the typed number if it lies in 1..largest, else
// the current value; none when the prompt was left with Escape.
std::optional<int> AskDimension(const char* label, int current, int largest) {
  auto& buffer = Editor().text_buffer;
  buffer.length = kSizeDigits;
  if (!dialogs::LabelledPrompt(fonts::MakeText(label), buffer, Editor().profile.prompt_look,
                               screen::EscapeKey::kEndsLine)) {
    return std::nullopt;
  }
  const std::optional<int> number = WholeNumber(buffer);
  if (!number || *number < 1 || *number > largest) return current;
  return *number;
}

// The font at the new size; glyphs keep their top-left corner.
void ResizeTo(int width, int height) {
  NameGesture("Resize " + std::to_string(width) + " \u00d7 " + std::to_string(height));
  auto& editor = Editor();
  const std::uint8_t fill = fonts::BackgroundColour(editor.edited_font);
  // The undo copy is the work area and ends equal to the resized font.
  editor.undo_copy = ResizedFont(editor.edited_font, width, height, fill);
  editor.edited_font = editor.undo_copy;
  dialogs::SelectEditedFont();
  ClearTableAndGridAreas();
  DrawZoomedGlyph(editor.current_character);
  DrawCharacterTable();
  FrameCharacter(editor.current_character, kMarkColour);
}

}  // namespace

// Escape in either prompt leaves the font and its undo copy as they were.
void ResizeFont() {
  auto& editor = Editor();
  screen::MouseHide();
  const std::optional<int> width =
      AskDimension("New width:", fonts::FontWidth(editor.edited_font), fonts::kMaxWidth);
  const std::optional<int> height =
      width ? AskDimension("New height:", fonts::FontHeight(editor.edited_font), fonts::kMaxHeight)
            : std::nullopt;
  if (width && height) ResizeTo(*width, *height);
  screen::MouseShow();
}

}  // namespace editor
