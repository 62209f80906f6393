// A typed file name's extension: completing it and comparing it. The part
// after the first "." is the extension, even when that "." belongs to a
// directory name.
#pragma once

#include "fonts/text.h"

namespace fonts {

// Appends "." and extension to a name without "." (as far as the 255-code
// limit allows), then cuts whatever follows the first "." to three codes.
void CompleteExtension(Text& name, const Text& extension);

// Whether what follows the first "." is exactly extension (case counts);
// false for a name without ".".
bool ExtensionIs(const Text& name, const Text& extension);

}  // namespace fonts
