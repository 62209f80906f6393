// The two fonts the dialogs switch between.
#include "dialogs/dialog_fonts.h"

namespace dialogs {

namespace {

struct BoundFonts {
  const fonts::Font* interface_font = nullptr;
  const fonts::Font* edited_font = nullptr;
};

BoundFonts& Bound() {
  static BoundFonts bound;
  return bound;
}

}  // namespace

void ResetState() {
  Bound() = BoundFonts{};
}

void BindFonts(const fonts::Font& interface_font, const fonts::Font& edited_font) {
  Bound().interface_font = &interface_font;
  Bound().edited_font = &edited_font;
}

// Before BindFonts there is nothing to switch to; the current font stays.
void SelectInterfaceFont() {
  if (Bound().interface_font) fonts::SelectFont(*Bound().interface_font);
}

void SelectEditedFont() {
  if (Bound().edited_font) fonts::SelectFont(*Bound().edited_font);
}

}  // namespace dialogs
