// A glyph sheet of any indexed picture, read and cut into a font: the rules of
// glyphkit's cut, which the editor's LOAD > Bitmap takes too.
#pragma once

#include <string>

#include "faults/fault.h"
#include "fonts/font.h"
#include "pictures/indexed_image.h"

namespace fonts {

// The picture in the file: BMP or PNG, recognised by its first bytes, of at
// most pictures::kMaxPictureFileBytes; the name is taken whole.
faults::Result<pictures::IndexedImage> ReadSheetFile(const std::string& path);

// The font cut from the sheet with glyphs of width x height (IsFontSize):
// SliceSheet's font, or a content fault when the sheet is smaller than the
// 20 x 7 cells ("it is 100 x 50 pixels, smaller than the 20 x 7 cells of ...").
faults::Result<Font> CutSheet(const pictures::IndexedImage& sheet, int width, int height);

}  // namespace fonts
