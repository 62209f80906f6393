#include "bmp_writer.h"

#include <algorithm>

namespace converter_tests {

namespace {

constexpr std::uint8_t kAvoidedColour = 100;

void PutLe16(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutLe32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  PutLe16(bytes, value & 0xFFFF);
  PutLe16(bytes, value >> 16);
}

}  // namespace

std::uint8_t PatternPixel(int x, int y) {
  const int value = (x * 3 + y * 41) % 251;
  return static_cast<std::uint8_t>(value >= kAvoidedColour ? value + 1 : value);
}

std::vector<std::uint8_t> PatternPicture() {
  std::vector<std::uint8_t> picture;
  for (int y = 0; y < kSheetHeight; ++y) {
    for (int x = 0; x < kSheetWidth; ++x) picture.push_back(PatternPixel(x, y));
  }
  return picture;
}

std::vector<BgrEntry> RampColourTable() {
  std::vector<BgrEntry> table;
  for (int i = 0; i < 256; ++i) {
    table.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                     static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(0xEE)});
  }
  return table;
}

std::vector<std::uint8_t> BmpBytes(const BmpOptions& options) {
  constexpr std::uint32_t kFileHeader = 14;
  const std::uint32_t info_bytes = std::max<std::uint32_t>(options.info_size, 40);
  const std::uint32_t table_bytes = static_cast<std::uint32_t>(options.colour_table.size() * 4);
  const std::uint32_t pixel_offset = options.pixel_offset.value_or(
      kFileHeader + info_bytes + table_bytes + static_cast<std::uint32_t>(options.gap));
  std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(options.signature[0]),
                                  static_cast<std::uint8_t>(options.signature[1])};
  PutLe32(bytes, pixel_offset + static_cast<std::uint32_t>(options.picture.size()));
  PutLe32(bytes, 0);
  PutLe32(bytes, pixel_offset);
  PutLe32(bytes, options.info_size);
  PutLe32(bytes, static_cast<std::uint32_t>(options.width));
  PutLe32(bytes, static_cast<std::uint32_t>(options.top_down ? -options.height : options.height));
  PutLe16(bytes, options.planes);
  PutLe16(bytes, options.bits);
  PutLe32(bytes, options.compression);
  PutLe32(bytes, static_cast<std::uint32_t>(options.picture.size()));
  PutLe32(bytes, 2835);  // 72 dots per inch
  PutLe32(bytes, 2835);
  PutLe32(bytes, options.colours_used);
  PutLe32(bytes, 0);
  bytes.resize(kFileHeader + info_bytes, 0);
  for (const BgrEntry& entry : options.colour_table) {
    bytes.insert(bytes.end(), {entry.blue, entry.green, entry.red, entry.reserved});
  }
  // Pixels are written at their offset; an offset inside the headers (a
  // damaged file) leaves them after the table instead. A file cut before its
  // pixels never holds them, however far on the offset points.
  if (options.cut_to && *options.cut_to <= std::max<std::size_t>(bytes.size(), pixel_offset)) {
    bytes.resize(*options.cut_to, 0x5A);
    return bytes;
  }
  if (bytes.size() < pixel_offset) bytes.resize(pixel_offset, 0x5A);
  for (int row = 0; row < kSheetHeight; ++row) {
    const int picture_row = options.top_down ? row : kSheetHeight - 1 - row;
    const auto first = options.picture.begin() + picture_row * kSheetWidth;
    bytes.insert(bytes.end(), first, first + kSheetWidth);
  }
  if (options.cut_to) bytes.resize(*options.cut_to);
  return bytes;
}

}  // namespace converter_tests
