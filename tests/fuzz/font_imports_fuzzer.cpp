// Fonts of other programs from any bytes: the PSF, raw ROM, BMFont, gzip and
// FreeType readers and the fit into the font's cell.
//
// The first byte chooses the options (a raw dump's height, a size, cropping,
// filling the Czech letters); the rest is the file. A read never reaches
// outside the bytes; a refusal says why and gives no font; an import is a
// whole font of a size the programs make, and its summary counts 138 codes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "font_imports/font_imports.h"
#include "fuzz_support.h"
#include "pictures/bmp.h"
#include "pictures/png.h"

namespace {

font_imports::ImportOptions OptionsFrom(std::uint8_t choice) {
  font_imports::ImportOptions options;
  constexpr int kRawHeights[] = {0, 8, 14, 16};
  if (const int height = kRawHeights[choice & 3]; height != 0) options.raw_height = height;
  if ((choice & 4) != 0) options.size_px = 1 + (choice >> 4);
  options.outline_px = 12;
  options.crop = (choice & 8) != 0;
  options.fill_czech = (choice & 0x80) != 0;
  options.ink = choice;
  return options;
}

// A BMFont may name the page "p.png" beside it: 16 x 16, indexed, with a
// transparent index, written once; or the same page as "p.bmp", its rows
// stored bottom up.
const std::string& FontPath() {
  static const std::string path = [] {
    pictures::IndexedImage page = pictures::MakeIndexedImage(16, 16);
    for (std::size_t i = 0; i < page.indices.size(); ++i)
      page.indices[i] = static_cast<std::uint8_t>(i % 5);
    page.colours = {{0, 0, 0}, {255, 255, 255}, {9, 90, 200}};
    page.transparent = 0;
    fuzz::WriteFile("p.png", pictures::PngBytes(page));
    fuzz::WriteFile("p.bmp", pictures::BmpBytes(page));
    return (fuzz::WorkingDirectory() / "f.fnt").string();
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::span<const std::uint8_t> input(data, size);
  const font_imports::ImportOptions options = OptionsFrom(input[0]);
  const auto file = input.subspan(1);
  const font_imports::ImportResult result =
      font_imports::ImportFontBytes({file.begin(), file.end()}, FontPath(), options);
  if (!result.ok()) {
    fuzz::Check(result.value.font.bytes.empty(), "a refusal gives no font");
    return 0;
  }
  const font_imports::ImportedFont& imported = result.value;
  const auto& bytes = imported.font.bytes;
  fuzz::Check(bytes.size() >= 2 && fonts::IsFontSize(bytes[0], bytes[1]),
              "an import is of a size the programs make");
  fuzz::Check(bytes.size() == fonts::FontBytes(bytes[0], bytes[1]), "an import is a whole font");
  fuzz::Check(imported.missing.size() + imported.filled.size() <= fonts::kCodeCount,
              "the summary counts at most 138 codes");
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    const int advance = fonts::AdvanceWidth(imported.font, code);
    fuzz::Check(advance >= 1 && advance <= 15, "every advance is 1..15");
  }
  fuzz::Check(!font_imports::SummaryLine(imported).empty(), "an import has its summary");
  return 0;
}
