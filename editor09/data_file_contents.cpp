// What the build writes into the two data files.
#include "editor/resources/resources.h"
#include "editor09/data_files.h"

namespace glyphora09 {

namespace {

// Splitting by arithmetic gives the same byte order on any host: 26 is written as 26, 0 and 300 as
// 44, 1.
void AppendLittle16(std::vector<std::uint8_t>& bytes, std::uint16_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

}  // namespace

// No length is written for the font, so a reader must already know its size to find the picture;
// ReadPictureFile takes that size as its offset.
std::vector<std::uint8_t> DataFileBytes(const fonts::Font& font, const Picture& picture) {
  std::vector<std::uint8_t> bytes = font.bytes;
  AppendLittle16(bytes, picture.width);
  AppendLittle16(bytes, picture.height);
  bytes.insert(bytes.end(), picture.pixels.begin(), picture.pixels.end());
  return bytes;
}

std::vector<std::uint8_t> BuiltPaletteFile() {
  const pictures::Palette& palette = editor::DefaultPalette();
  return {palette.begin(), palette.end()};
}

std::vector<std::uint8_t> BuiltDataFile() {
  const auto arrow_pad = editor::ArrowPadPicture();
  const Picture picture{
      editor::kArrowPadWidth, editor::kArrowPadHeight, {arrow_pad.begin(), arrow_pad.end()}};
  // 10,766 font bytes, 4 of sizes and 26 * 13 = 338 pixels make 11,108.
  return DataFileBytes(editor::InterfaceFont(), picture);
}

}  // namespace glyphora09
