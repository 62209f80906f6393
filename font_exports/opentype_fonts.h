// A font as OpenType for every other program: TrueType outlines traced along
// the pixels (with colour layers where asked), WOFF2 of that for the web, an
// OpenType bitmap strike for desktops, and PSF2 for the Linux console.
// Each is a pure function of the font, the baseline and background rule, and
// the palette.
#pragma once

#include <string>
#include <string_view>

#include "faults/fault.h"
#include "font_exports/big_endian.h"
#include "font_exports/font_exports.h"
#include "font_exports/pixel_rules.h"
#include "pictures/palette.h"

namespace font_exports {

// The font's names and colour: family (UTF-8, its name in the name table),
// the project's version, and whether the glyphs carry their colours as
// layers (auto: when they use two or more ink colours).
enum class ColourLayers { kAuto, kOn, kOff };
struct OpenTypeNames {
  std::string family;
  std::string version;
};

// Why `family` cannot name a font (empty, not UTF-8, a control character,
// more than 63 characters); empty when it can.
std::string FamilyNameRefusal(std::string_view family);

// A TrueType font (glyf outlines): .notdef, then the codes 32..169 mapped
// from their Unicode code points; em = H pixels, one pixel 100 units. With
// colour layers (on, or auto with two or more ink colours), COLR and CPAL
// with the palette's shown colours that the glyphs use.
Bytes TrueTypeBytes(const fonts::Font& font, const PixelRules& rules, const OpenTypeNames& names,
                    ColourLayers colour, const pictures::Palette& palette);

// The same font without outlines: one bitmap strike of H pixels in EBDT and
// EBLC, ink where a pixel is not the background.
Bytes OpenTypeBitmapBytes(const fonts::Font& font, const PixelRules& rules,
                          const OpenTypeNames& names);

// The TrueType font compressed by the WOFF2 encoder; an encode fault says
// why it could not be.
using Woff2Result = faults::Result<Bytes>;
Woff2Result Woff2Bytes(const Bytes& true_type);

// PSF2: W x H, 256 glyphs at their codes (those below 32 and above 169 empty),
// ink where a pixel is not the background, and a Unicode table of the codes'
// characters.
Bytes PsfBytes(const fonts::Font& font, const PixelRules& rules);

}  // namespace font_exports
