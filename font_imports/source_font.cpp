#include "font_imports/source_font.h"

#include "fonts/text.h"
#include "pictures/indexed_image.h"

namespace font_imports {

SourceRead SourceFault(std::string fault) {
  return faults::ContentFault(std::move(fault));
}

void AddSourceCode(SourceGlyph& glyph, Encoding encoding, std::uint32_t code) {
  if (const std::optional<int> font_code = FontCodeOf(encoding, code)) {
    glyph.font_codes.push_back(*font_code);
  } else if (IsCursorStandIn(encoding, code)) {
    glyph.stand_in_codes.push_back(fonts::kCursorCode);
  }
}

std::uint16_t NearestPaletteColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                   const pictures::Palette& palette) {
  int best = 0;
  long best_distance = -1;
  for (int i = 0; i < 256; ++i) {
    const std::size_t entry = 3 * static_cast<std::size_t>(i);
    const pictures::Colour shown =
        pictures::ShownOnDisplay({palette[entry], palette[entry + 1], palette[entry + 2]});
    const long dr = red - shown.red;
    const long dg = green - shown.green;
    const long db = blue - shown.blue;
    const long distance = dr * dr + dg * dg + db * db;
    if (best_distance < 0 || distance < best_distance) {
      best = i;
      best_distance = distance;
    }
  }
  return static_cast<std::uint16_t>(best + 1);
}

}  // namespace font_imports
