#include "converter/glyph_slicing.h"

#include <algorithm>
#include <array>

#include "fonts/font.h"
#include "platform/file_write.h"
#include "platform/pc.h"
#include "screen/framebuffer.h"

namespace glyphcut {

namespace {

// The largest glyph, 14 x 17.
constexpr std::size_t kCellBufferBytes = std::size_t{fonts::kMaxWidth} * fonts::kMaxHeight;

int ScreenRow(const Picture& picture, int file_row) {
  return picture.order == RowOrder::kBottomUp ? kSheetHeight - 1 - file_row : file_row;
}

}  // namespace

void ShowPicture(const Picture& picture) {
  screen::EnterGraphicsMode();
  screen::SetPalette(picture.palette, screen::PaletteTiming::kOneRun);
  const std::span<const std::uint8_t> rows(picture.rows);
  for (int file_row = 0; file_row < kSheetHeight; ++file_row) {
    const auto row = rows.subspan(static_cast<std::size_t>(file_row) * kSheetWidth, kSheetWidth);
    screen::PutBlock(kSheetWidth, 1, 0, ScreenRow(picture, file_row), row);
  }
}

std::vector<std::uint8_t> SliceGlyphs(int width, int height) {
  const std::size_t cell_bytes = static_cast<std::size_t>(width) * height;
  std::array<std::uint8_t, kCellBufferBytes> cell{};
  std::vector<std::uint8_t> glyph_area;
  glyph_area.reserve(kCellCount * cell_bytes);
  for (int r = 0; r < kGridRows; ++r) {
    for (int k = 0; k < kGridColumns; ++k) {
      const auto taken = std::span(cell).first(cell_bytes);
      screen::GetBlock(width, height, width * k, height * r, taken);
      glyph_area.insert(glyph_area.end(), taken.begin(), taken.end());
    }
  }
  return glyph_area;
}

std::vector<std::uint8_t> FontFileBytes(std::uint8_t width, std::uint8_t height,
                                        std::span<const std::uint8_t> glyph_area) {
  const std::size_t glyph_bytes = fonts::kCodeCount * static_cast<std::size_t>(width) * height;
  std::vector<std::uint8_t> bytes(fonts::FontBytes(width, height), 0);
  bytes[0] = width;
  bytes[1] = height;
  std::fill_n(bytes.begin() + 2, fonts::kCodeCount, width);  // every advance width is W
  const auto glyphs = glyph_area.first(std::min(glyph_bytes, glyph_area.size()));
  std::copy(glyphs.begin(), glyphs.end(), bytes.begin() + fonts::kGlyphsOffset);
  return bytes;
}

void WriteFontFile(const std::string& path, std::uint8_t width, std::uint8_t height,
                   std::span<const std::uint8_t> glyph_area) {
  const int error = pc::WriteFileAtomically(path, FontFileBytes(width, height, glyph_area));
  if (error != 0) {
    pc::RunTimeError(pc::RunTimeErrorNumber(error, pc::kErrorWriteFailed), "write font", path);
  }
}

}  // namespace glyphcut
