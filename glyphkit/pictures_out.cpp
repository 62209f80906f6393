#include "glyphkit/pictures_out.h"

namespace glyphkit {

pictures::IndexedImage InShownColours(pictures::IndexedImage picture,
                                      const pictures::Palette& palette) {
  picture.colours = pictures::ShownColours(palette);
  return picture;
}

}  // namespace glyphkit
