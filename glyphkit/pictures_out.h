// The pictures glyphkit writes: in the palette's colours as the display shows
// them, and each pixel made a square of the scale.
#pragma once

#include "pictures/indexed_image.h"
#include "pictures/palette.h"

namespace glyphkit {

// The picture with the palette's 256 colours as the VGA display shows them.
pictures::IndexedImage InShownColours(pictures::IndexedImage picture,
                                      const pictures::Palette& palette);

}  // namespace glyphkit
