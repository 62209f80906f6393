// The one-line prompts: a centred box in the interface font in which the user
// types a line, ended with Enter; the screen under it is put back afterwards.
#include "dialogs/prompts.h"

#include "dialogs/line_box.h"
#include "dialogs/menu.h"
#include "fonts/font.h"
#include "screen/input.h"

namespace dialogs {

namespace {

constexpr int kPromptTop = 50;
constexpr int kBoxMargin = 8;  // added to the width of the box's characters
constexpr std::uint8_t kPaletteNameLimit = 30;
constexpr std::uint8_t kFontNameLimit = 34;
// The font-name box has room for the limit, the cursor and one glyph more.
constexpr int kFontNameBoxCharacters = 36;

enum class Entry { kRead, kEditFontName };

// The width of a box for `characters` glyph widths of the interface font.
int BoxWidth(int characters) {
  return characters * fonts::CurrentWidth() + kBoxMargin;
}

// The steps every prompt shares. The box width counts glyph widths, so it
// is computed once the interface font is current.
void RunPrompt(const fonts::Text* label, int characters, fonts::Text& answer, Entry entry,
               PromptForm form) {
  const bool editor_form = form == PromptForm::kGlyphora;
  if (editor_form) screen::MouseHide();
  SelectInterfaceFont();
  LineBox box = PlaceLineBox(BoxWidth(characters), kPromptTop);
  SaveUnder(box);
  DrawLineBox(box, editor_form ? LineBoxBorder::kRinged : LineBoxBorder::kPlain);
  SetPenInside(box);
  if (label) fonts::DrawText(*label);
  if (entry == Entry::kEditFontName) {
    fonts::EditText(answer, kFontNameLimit);
  } else {
    fonts::ReadText(answer);
  }
  if (editor_form) {
    RestoreUnder(box);
    SelectEditedFont();
    screen::MouseShow();
  } else {
    SelectEditedFont();
    RestoreUnder(box);
  }
}

}  // namespace

void PalettePrompt(fonts::Text& answer) {
  answer.length = kPaletteNameLimit;
  RunPrompt(nullptr, kPaletteNameLimit + 1, answer, Entry::kRead, PromptForm::kGlyphora);
}

void FontNamePrompt(fonts::Text& answer) {
  RunPrompt(nullptr, kFontNameBoxCharacters, answer, Entry::kEditFontName, PromptForm::kGlyphora);
}

void LabelledPrompt(const fonts::Text& label, fonts::Text& answer, PromptForm form) {
  RunPrompt(&label, label.length + answer.length + 1, answer, Entry::kRead, form);
}

void FileNamePrompt09(fonts::Text& answer) {
  RunPrompt(nullptr, answer.length + 1, answer, Entry::kRead, PromptForm::kGlyphora09);
}

}  // namespace dialogs
