// What the page around the browser's editor reads of the font being edited
// (pc::SetDocumentSource) for its exports and its live preview.
#pragma once

#include "platform/pc.h"

namespace editor {

// The edited font as SAVE would write it now, unsaved edits included, under
// the base name of the file it was loaded from or saved under
// ("untitled.fon" before either), with the palette the editor shows it in
// when that is not the default one (the last one LOAD > Palette read).
pc::PageDocument EditedFontDocument();

}  // namespace editor
