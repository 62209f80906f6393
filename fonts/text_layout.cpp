// The layout of a line of text, apart from drawing it, so that programs that
// draw text into pictures of their own use the same layout without a screen.
#include "fonts/font.h"
#include "fonts/text.h"

namespace fonts {

TextLayout LayOutText(const Font& font, std::span<const std::uint8_t> codes, int start_x) {
  TextLayout layout;
  layout.glyphs.reserve(codes.size());
  layout.end_x = start_x;
  for (std::uint8_t code : codes) {
    layout.glyphs.push_back({layout.end_x, code});
    layout.end_x += AdvanceWidth(font, code);
  }
  return layout;
}

}  // namespace fonts
