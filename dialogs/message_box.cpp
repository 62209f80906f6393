// The message box, the wait for a click or a key, and the confirmation menu.
#include "dialogs/message_box.h"

#include "dialogs/click_sound.h"
#include "dialogs/dialog_fonts.h"
#include "dialogs/line_box.h"
#include "dialogs/menus.h"
#include "fonts/font.h"
#include "platform/pc.h"
#include "screen/input.h"
#include "screen/text_drawing.h"

namespace dialogs {

namespace {

constexpr int kMessageTop = 50;
// The answers carry no action: Confirm tells which one was chosen.
constexpr MenuItem kConfirmItems[] = {{"YEAH!!!", nullptr}, {"NNNO...", nullptr}};
constexpr std::uint8_t kYeahItem = 1;

bool LeftAloneDown() {
  return screen::MouseButtons() == pc::kButtonLeft;
}

// A press held from before a dialog (the one that opened it) is not its
// answer: this waits until it is let go of, or a key is typed.
void LetGoOfOpeningPress() {
  while (screen::MouseButtons() != 0 && !screen::KeyWaiting()) {
  }
}

}  // namespace

void WaitClickOrKey() {
  while (screen::KeyWaiting()) screen::TakeKey();
  LetGoOfOpeningPress();
  while (!LeftAloneDown() && !screen::KeyWaiting()) {
  }
  if (LeftAloneDown()) {
    while (screen::MouseButtons() != 0) {
    }
  }
}

// The box is as wide as the text plus one glyph width on each side. It ends on
// a waiting key, left in the buffer, or on a new press of the left button
// alone, without waiting for its release (the main loop lets that press go).
void MessageBox(const fonts::Text& text) {
  screen::MouseHide();
  SelectInterfaceFont();
  LineBox box = PlaceLineBox(fonts::TextWidth(text) + 2 * fonts::CurrentWidth(), kMessageTop);
  SaveUnder(box);
  DrawLineBox(box, LineBoxBorder::kRinged);
  SetPenInside(box);
  screen::DrawText(text);
  screen::MouseShow();

  LetGoOfOpeningPress();
  while (!screen::KeyWaiting() && !LeftAloneDown()) {
  }

  screen::MouseHide();
  RestoreUnder(box);
  SelectEditedFont();
  screen::MouseShow();
}

bool Confirm() {
  SelectInterfaceFont();
  const std::uint8_t item = PopupMenu(kMenuLeft, kMenuTop, MenuList("Really?", kConfirmItems));
  ClickSound();
  SelectEditedFont();
  return item == kYeahItem;
}

}  // namespace dialogs
