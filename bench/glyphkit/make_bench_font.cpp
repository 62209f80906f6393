// make_bench_font FILE: a 14 x 17 font of many colours and advance widths,
// the largest font the programs make, for glyphkit's benchmark.
#include <cstdio>

#include "files/files.h"
#include "fonts/font.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_bench_font FILE\n", stderr);
    return 2;
  }
  fonts::Font font = fonts::MakeFont(fonts::kMaxWidth, fonts::kMaxHeight);
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    fonts::SetAdvanceWidth(font, code, static_cast<std::uint8_t>(6 + code % 9));
    auto glyph = fonts::Glyph(font, code);
    for (std::size_t i = 0; i < glyph.size(); ++i) {
      glyph[i] = code == fonts::kFirstCode || (i + code) % 3 == 0
                     ? 64
                     : static_cast<std::uint8_t>((code * 7 + i) % 256);
    }
  }
  return files::WriteFileSafely(argv[1], font.bytes) ? 1 : 0;
}
