// The one-line prompts: a centred box in the interface font in which the user
// types a line, ended with Enter (or, where it cancels, Escape); the screen
// under it is put back afterwards.
#include "dialogs/prompts.h"

#include "dialogs/dialog_fonts.h"
#include "dialogs/line_box.h"
#include "fonts/font.h"
#include "screen/input.h"
#include "screen/text_drawing.h"
#include "screen/text_entry.h"

namespace dialogs {

namespace {

constexpr int kPromptTop = 50;
constexpr int kBoxMargin = 8;  // added to the width of the box's characters
constexpr std::uint8_t kPaletteNameLimit = 30;
constexpr std::uint8_t kFontNameLimit = 34;
// The font-name box has room for the limit, the cursor and one glyph more.
constexpr int kFontNameBoxCharacters = 36;
// The offered font name is marked in inverse colours: its letters in the
// box's interior colour on the arrow pad's blue.
constexpr std::uint8_t kOfferedNameColour = 150;

enum class Entry { kRead, kEditOffered };

// The width of a box for `characters` glyph widths of the interface font.
int BoxWidth(int characters) {
  return characters * fonts::CurrentWidth() + kBoxMargin;
}

// The steps every prompt shares. The box width counts glyph widths, so it
// is computed once the interface font is current.
screen::LineEnd RunPrompt(const fonts::Text* label, int characters, fonts::Text& answer,
                          Entry entry, PromptLook look, screen::EscapeKey escape,
                          std::uint8_t offered_limit = kFontNameLimit) {
  if (look.hides_pointer) screen::MouseHide();
  SelectInterfaceFont();
  LineBox box = PlaceLineBox(BoxWidth(characters), kPromptTop);
  SaveUnder(box);
  DrawLineBox(box, look.border);
  SetPenInside(box);
  if (label) screen::DrawText(*label);
  const screen::LineEnd end =
      entry == Entry::kEditOffered
          ? screen::EditOfferedText(answer, offered_limit, kOfferedNameColour, escape)
          : screen::ReadText(answer, escape);
  if (look.hides_pointer) {
    RestoreUnder(box);
    SelectEditedFont();
    screen::MouseShow();
  } else {
    SelectEditedFont();
    RestoreUnder(box);
  }
  return end;
}

// A file name: Escape and an empty name cancel, and the answer is put back.
bool AnsweredFileName(screen::LineEnd end, fonts::Text& answer, const fonts::Text& before) {
  if (end == screen::LineEnd::kEnter && answer.length > 0) return true;
  answer = before;
  return false;
}

}  // namespace

bool PalettePrompt(fonts::Text& answer) {
  const fonts::Text before = answer;
  answer.length = kPaletteNameLimit;
  const screen::LineEnd end = RunPrompt(nullptr, kPaletteNameLimit + 1, answer, Entry::kRead,
                                        kRingedPrompt, screen::EscapeKey::kEndsLine);
  return AnsweredFileName(end, answer, before);
}

bool FontNamePrompt(fonts::Text& answer) {
  const fonts::Text before = answer;
  const screen::LineEnd end =
      RunPrompt(nullptr, kFontNameBoxCharacters, answer, Entry::kEditOffered, kRingedPrompt,
                screen::EscapeKey::kEndsLine);
  return AnsweredFileName(end, answer, before);
}

bool FileNamePrompt(fonts::Text& answer, PromptLook look) {
  const fonts::Text before = answer;
  const screen::LineEnd end = RunPrompt(nullptr, answer.length + 1, answer, Entry::kRead, look,
                                        screen::EscapeKey::kEndsLine);
  return AnsweredFileName(end, answer, before);
}

bool LabelledPrompt(const fonts::Text& label, fonts::Text& answer, PromptLook look,
                    screen::EscapeKey escape) {
  const fonts::Text before = answer;
  const screen::LineEnd end =
      RunPrompt(&label, label.length + answer.length + 1, answer, Entry::kRead, look, escape);
  if (end == screen::LineEnd::kEnter) return true;
  answer = before;
  return false;
}

bool LabelledOfferPrompt(const fonts::Text& label, fonts::Text& answer, std::uint8_t limit) {
  const fonts::Text before = answer;
  const screen::LineEnd end =
      RunPrompt(&label, label.length + limit + 1, answer, Entry::kEditOffered, kRingedPrompt,
                screen::EscapeKey::kEndsLine, limit);
  if (end == screen::LineEnd::kEnter) return true;
  answer = before;
  return false;
}

}  // namespace dialogs
