// The fonts that the dialogs switch between: they draw in the interface font
// and leave the edited font current.
#pragma once

#include "fonts/font.h"

namespace dialogs {

// The program binds its own two fonts once at start-up; the Font objects must
// outlive every dialog.
void BindFonts(const fonts::Font& interface_font, const fonts::Font& edited_font);
// The layer's state as at start: no fonts bound.
void ResetState();
void SelectInterfaceFont();
void SelectEditedFont();

}  // namespace dialogs
