// make_demo_sheet FILE: a glyph sheet of the editor's interface font in cells
// of 8 x 12 (one column and one row of background round each 7 x 11 glyph),
// with the editor's default palette; the sheet that the sample-display runs
// and the README's picture are cut from.
#include <fstream>
#include <iostream>

#include "bmp_writer.h"
#include "editor/resources/resources.h"
#include "fonts/font.h"

namespace {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 12;

std::vector<std::uint8_t> DemoPicture() {
  const fonts::Font& font = editor::InterfaceFont();
  const int width = fonts::FontWidth(font);
  const int height = fonts::FontHeight(font);
  std::vector<std::uint8_t> picture(converter_tests::kSheetWidth * converter_tests::kSheetHeight,
                                    fonts::BackgroundColour(font));
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    const int cell = code - fonts::kFirstCode;
    const int left = kCellWidth * (cell % 20);
    const int top = kCellHeight * (cell / 20);
    const auto glyph = fonts::Glyph(font, code);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        picture[(top + y) * converter_tests::kSheetWidth + left + x] = glyph[y * width + x];
      }
    }
  }
  return picture;
}

std::vector<converter_tests::BgrEntry> DemoColourTable() {
  const pictures::Palette& palette = editor::DefaultPalette();
  std::vector<converter_tests::BgrEntry> table;
  for (int i = 0; i < 256; ++i) {
    table.push_back({palette[3 * i + 2], palette[3 * i + 1], palette[3 * i], 0});
  }
  return table;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_demo_sheet FILE\n";
    return 2;
  }
  const auto bytes =
      converter_tests::BmpBytes({.picture = DemoPicture(), .colour_table = DemoColourTable()});
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) {
    std::cerr << "make_demo_sheet: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
