#include "font_imports/source_font.h"

#include "fonts/text.h"
#include "pictures/indexed_image.h"

namespace font_imports {

SourceRead SourceFault(std::string fault) {
  return faults::Failed<SourceFont>(faults::ContentFault(std::move(fault)));
}

void AddSourceCode(SourceGlyph& glyph, Encoding encoding, std::uint32_t code) {
  if (const std::optional<int> font_code = FontCodeOf(encoding, code)) {
    glyph.font_codes.push_back(*font_code);
  } else if (IsCursorStandIn(encoding, code)) {
    glyph.stand_in_codes.push_back(fonts::kCursorCode);
  }
}

bool TakesNewCode(CodesTaken& taken, const SourceGlyph& codes) {
  bool takes = false;
  const auto take = [&takes](std::array<bool, fonts::kLastCode + 1>& codes_taken, int code) {
    if (code < fonts::kFirstCode || code > fonts::kLastCode) return;
    bool& taken_code = codes_taken[static_cast<std::size_t>(code)];
    takes = takes || !taken_code;
    taken_code = true;
  };
  for (const int code : codes.font_codes) take(taken.named, code);
  for (const int code : codes.stand_in_codes) take(taken.stood_in, code);
  return takes;
}

std::uint16_t NearestPaletteColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                   const std::array<std::uint8_t, 768>& palette) {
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

NearestColours::NearestColours(const std::array<std::uint8_t, 768>& palette)
    : palette_(palette), colours_(kSlots, kEmpty), nearest_(kSlots, 0) {}

std::uint16_t NearestColours::Nearest(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  const std::uint32_t colour = std::uint32_t{red} << 16 | std::uint32_t{green} << 8 | blue;
  // A multiplicative hash spreads the colours of a gradient over the slots.
  const std::size_t slot = (colour * 2654435761u) >> 16 & (kSlots - 1);
  if (colours_[slot] != colour) {
    colours_[slot] = colour;
    nearest_[slot] = NearestPaletteColour(red, green, blue, palette_);
  }
  return nearest_[slot];
}

}  // namespace font_imports
