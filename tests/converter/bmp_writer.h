// BMP files of glyph sheets, made by the tests: proper ones in the usual
// layout and the damaged or unusual variants.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace converter_tests {

inline constexpr int kSheetWidth = 320;
inline constexpr int kSheetHeight = 200;

// The picture pixel (x, y), counted from the top-left corner: neighbouring
// rows, columns and cells differ, and colour 100 (the sample's background)
// never appears.
std::uint8_t PatternPixel(int x, int y);
// 64,000 bytes of PatternPixel, top row first.
std::vector<std::uint8_t> PatternPicture();

// A colour-table entry as the file stores it.
struct BgrEntry {
  std::uint8_t blue = 0, green = 0, red = 0, reserved = 0;
};
// 256 entries, each colour different from its neighbours.
std::vector<BgrEntry> RampColourTable();

// A BMP file's contents; the defaults give a proper glyph sheet laid out as
// paint programs write it (colour table at 54, pixels at 1078, bottom row
// first). The other fields make the damaged and the unusual variants.
struct BmpOptions {
  std::vector<std::uint8_t> picture = PatternPicture();  // top row first
  std::vector<BgrEntry> colour_table = RampColourTable();
  std::array<char, 2> signature{'B', 'M'};
  std::uint32_t info_size = 40;  // the field; at least 40 bytes are written
  std::int32_t width = kSheetWidth;
  std::int32_t height = kSheetHeight;  // written negated for a top-down sheet
  bool top_down = false;
  std::uint16_t planes = 1;
  std::uint16_t bits = 8;
  std::uint32_t compression = 0;
  std::uint32_t colours_used = 0;
  std::size_t gap = 0;                        // bytes between table and pixels
  std::optional<std::uint32_t> pixel_offset;  // else right after table and gap
  std::optional<std::size_t> cut_to;          // the file ends after these bytes
};

std::vector<std::uint8_t> BmpBytes(const BmpOptions& options);

}  // namespace converter_tests
