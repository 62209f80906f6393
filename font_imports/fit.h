// Fitting a source font into the font's cell: one box for every glyph on a
// common baseline, the colours, the advance widths.
#pragma once

#include <string>

#include "font_imports/font_imports.h"
#include "font_imports/source_font.h"

namespace font_imports {

// The font made of the source's glyphs, or the fault when its box is larger
// than 14 x 17 and cropping was not asked for.
ImportResult FitSourceFont(const SourceFont& source, const ImportOptions& options);

// A refused import: a content fault with the words that say why.
ImportResult RefusedImport(std::string why);

}  // namespace font_imports
