// PSF2 for the Linux console: a 32-byte header, 256 glyphs of H rows each
// padded to whole bytes, then the Unicode table.
#include <string>

#include "font_exports/opentype_fonts.h"
#include "fonts/codepage.h"
#include "fonts/psf_format.h"

namespace font_exports {

namespace {

constexpr std::uint32_t kGlyphCount = 256;

// PSF's fields are little-endian.
void PutLe32(Bytes& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) PutU8(out, value >> shift & 0xFFU);
}

void PutGlyphRows(Bytes& out, const fonts::Font& font, const PixelRules& rules, int code) {
  const int width = fonts::FontWidth(font);
  const int height = fonts::FontHeight(font);
  const auto row_bytes = static_cast<std::size_t>((width + 7) / 8);
  const InkCells ink = code >= fonts::kFirstCode && code <= fonts::kLastCode
                           ? GlyphInk(font, rules, code)
                           : InkCells(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y) {
    Bytes row(row_bytes);
    for (int x = 0; x < width; ++x) {
      if (ink[CellIndex(x, y, width)] != 0) {
        row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80U >> (x % 8));
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
}

// The console reaches code 127, the block cursor, by U+2588 alone: it never
// draws DEL.
void PutUnicodeEntry(Bytes& out, int code) {
  if (code >= fonts::kFirstCode && code <= fonts::kLastCode) {
    const std::string utf8 =
        fonts::Utf8FromCodePoint(fonts::GlyphCharacter(static_cast<std::uint8_t>(code)));
    out.insert(out.end(), utf8.begin(), utf8.end());
  }
  PutU8(out, fonts::kPsf2EndOfGlyph);
}

}  // namespace

Bytes PsfBytes(const fonts::Font& font, const PixelRules& rules) {
  const auto width = static_cast<std::uint32_t>(fonts::FontWidth(font));
  const auto height = static_cast<std::uint32_t>(fonts::FontHeight(font));
  Bytes out;
  PutLe32(out, fonts::kPsf2Magic);
  PutLe32(out, 0);  // version
  PutLe32(out, fonts::kPsf2HeaderBytes);
  PutLe32(out, fonts::kPsf2HasUnicodeTable);
  PutLe32(out, kGlyphCount);
  PutLe32(out, height * ((width + 7) / 8));
  PutLe32(out, height);
  PutLe32(out, width);
  for (int code = 0; code < static_cast<int>(kGlyphCount); ++code) {
    PutGlyphRows(out, font, rules, code);
  }
  for (int code = 0; code < static_cast<int>(kGlyphCount); ++code) PutUnicodeEntry(out, code);
  return out;
}

}  // namespace font_exports
