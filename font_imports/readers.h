// The readers of the source formats. Each takes the file's bytes (unpacked
// when it was gzipped) and gives the glyphs it holds for the font's codes, or
// why it cannot; none reads outside the bytes whatever they hold.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "font_imports/font_imports.h"
#include "font_imports/source_font.h"
#include "pictures/indexed_image.h"
#include "pictures/palette.h"

namespace font_imports {

// ---- PSF (console fonts) ----------------------------------------------------------

bool LooksLikePsf(std::span<const std::uint8_t> bytes);
// PSF1 or PSF2 with its Unicode table; without one, glyph n is code n.
SourceRead ReadPsf(std::span<const std::uint8_t> bytes);

// ---- Raw VGA ROM dumps -------------------------------------------------------------

// 256 glyphs 8 pixels wide and `height` rows high, one byte a row, in code page
// 437 order; the file must be exactly 256 * height bytes.
SourceRead ReadRawRom(std::span<const std::uint8_t> bytes, int height);

// ---- BMFont text ---------------------------------------------------------------------

bool LooksLikeBmFontText(std::span<const std::uint8_t> bytes);
bool LooksLikeBmFontBinary(std::span<const std::uint8_t> bytes);
// The .fnt at `path`, its pages read from beside it. An indexed page keeps its
// indices, its transparent one the background; a true-colour page takes the
// nearest colour of the palette as the display shows it, alpha 0 clear.
SourceRead ReadBmFont(std::span<const std::uint8_t> bytes, const std::string& path,
                      const pictures::Palette& palette);

// ---- Fonts FreeType reads: BDF, PCF, TrueType, OpenType, WOFF, WOFF2 ---------------

// The bytes as FreeType reads them, at the options' size_px or outline_px; a
// font with colour layers (COLR and CPAL) is read in colour: each layer in
// the nearest colour of the options' palette, the glyphs without layers in
// their ink. A refusal when FreeType does not know them or has no size to
// give. `recognised` tells whether FreeType took the bytes
// as a font at all.
SourceRead ReadWithFreeType(std::span<const std::uint8_t> bytes, const ImportOptions& choice,
                            bool& recognised);

}  // namespace font_imports
