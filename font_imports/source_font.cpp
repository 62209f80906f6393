#include "font_imports/source_font.h"

#include <algorithm>
#include <cstdlib>

#include "fonts/text.h"
#include "pictures/indexed_image.h"

namespace font_imports {

SourceRead SourceFault(std::string reason) {
  return faults::ContentFault(std::move(reason));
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

NearestColours::NearestColours(const pictures::Palette& palette)
    : cells_(static_cast<std::size_t>(kCellsASide * kCellsASide * kCellsASide)),
      cell_made_(cells_.size(), false),
      colours_(kSlots, kEmpty),
      nearest_(kSlots, 0) {
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    const pictures::Colour shown =
        pictures::ShownOnDisplay({palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]});
    shown_[i] = {shown.red, shown.green, shown.blue};
    first_of_its_colour_[i] =
        std::find(shown_.begin(), shown_.begin() + static_cast<std::ptrdiff_t>(i), shown_[i]) ==
        shown_.begin() + static_cast<std::ptrdiff_t>(i);
  }
}

const std::vector<std::uint8_t>& NearestColours::CandidatesOf(std::size_t cell) {
  std::vector<std::uint8_t>& candidates = cells_[cell];
  if (cell_made_[cell]) return candidates;
  const std::array<int, 3> low = {static_cast<int>(cell / (kCellsASide * kCellsASide)) * kCellSide,
                                  static_cast<int>(cell / kCellsASide % kCellsASide) * kCellSide,
                                  static_cast<int>(cell % kCellsASide) * kCellSide};
  std::array<long, 256> nearest_part{};  // each entry's least squared distance to the cell
  long least_farthest = -1;              // the least, over the entries, of the greatest
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    long near = 0, far = 0;
    for (int k = 0; k < 3; ++k) {
      const int value = shown_[i][static_cast<std::size_t>(k)];
      const int from = low[static_cast<std::size_t>(k)], to = from + kCellSide - 1;
      const int gap = value < from ? from - value : value > to ? value - to : 0;
      const int reach = std::max(std::abs(value - from), std::abs(value - to));
      near += static_cast<long>(gap) * gap;
      far += static_cast<long>(reach) * reach;
    }
    nearest_part[i] = near;
    if (least_farthest < 0 || far < least_farthest) least_farthest = far;
  }
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    if (!first_of_its_colour_[i]) continue;  // an earlier entry wins every tie with it
    if (nearest_part[i] <= least_farthest) candidates.push_back(static_cast<std::uint8_t>(i));
  }
  cell_made_[cell] = true;
  return candidates;
}

std::uint16_t NearestColours::Nearest(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  const std::uint32_t colour = std::uint32_t{red} << 16 | std::uint32_t{green} << 8 | blue;
  // A multiplicative hash spreads the colours of a gradient over the slots.
  const std::size_t slot = (colour * 2654435761u) >> 16 & (kSlots - 1);
  if (colours_[slot] == colour) return nearest_[slot];
  const std::size_t cell =
      (static_cast<std::size_t>(red / kCellSide) * kCellsASide + green / kCellSide) * kCellsASide +
      blue / kCellSide;
  int best = 0;
  long best_distance = -1;
  for (const std::uint8_t i : CandidatesOf(cell)) {
    const long dr = red - shown_[i][0];
    const long dg = green - shown_[i][1];
    const long db = blue - shown_[i][2];
    const long distance = dr * dr + dg * dg + db * db;
    if (best_distance < 0 || distance < best_distance) {
      best = i;
      best_distance = distance;
    }
  }
  colours_[slot] = colour;
  nearest_[slot] = static_cast<std::uint16_t>(best + 1);
  return nearest_[slot];
}

}  // namespace font_imports
