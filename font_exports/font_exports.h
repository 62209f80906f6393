// A font in the forms other programs read: AngelCode BMFont (text), BDF 2.1
// and a C header. Each is a pure function of the font (and the palette).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "font_exports/pixel_rules.h"
#include "fonts/font.h"
#include "pictures/indexed_image.h"
#include "pictures/palette.h"

namespace font_exports {

// ---- BMFont ----------------------------------------------------------------------

// Why `face` cannot stand in the info line (a quote, an equals sign or a
// control character); empty when it can.
std::string BmFontFaceRefusal(std::string_view face);
// Why `page_file` cannot stand in the page line, by the same rule: the format
// has no way to escape a quote or a line break.
std::string BmFontPageRefusal(std::string_view page_file);

// The .fnt text: info, common (base at the baseline), one page named
// page_file, and one char per code with its Unicode code point, its own cell
// of the page and its advance.
std::string BmFontText(const fonts::Font& font, const PixelRules& rules, std::string_view face,
                       std::string_view page_file);

// The page: the 20 x 7 grid of cells as the font's sheet, in the palette's
// colours as the display shows them, the background colour (if any)
// transparent.
pictures::IndexedImage BmFontPage(const fonts::Font& font, const PixelRules& rules,
                                  const pictures::Palette& palette);

// ---- BDF ---------------------------------------------------------------------------

// The BDF 2.1 font: each pixel not of the background colour is ink, the cell
// stands on the baseline; the encodings are Unicode code points. The XLFD
// properties and the FONT name that repeats them say a character cell font
// (or a proportional one) of H pixels at 72 dots an inch, of the family
// `name` (a name BdfFamilyRefusal takes; in the FONT name its dashes,
// wildcards, commas and quotes become underscores).
std::string BdfText(const fonts::Font& font, const PixelRules& rules, std::string_view name);
// Why `family` cannot name a BDF font: FamilyNameRefusal's reasons, or a double
// quote, which its readers cannot take inside a string; empty when it can.
std::string BdfFamilyRefusal(std::string_view family);

// ---- C header ----------------------------------------------------------------------

// Whether name is a C identifier (letters, digits, underscores, no digit
// first).
bool IsCIdentifier(std::string_view name);
// A file name made into a C identifier: other characters become underscores,
// and a leading digit (or nothing) gets "font_" in front.
std::string CIdentifierFrom(std::string_view file_name);

// The header: include guard, NAME_WIDTH, NAME_HEIGHT, NAME_SIZE, NAME_font
// with the font file's bytes and, given a palette, NAME_palette with its 6-bit
// DAC values. It is C89.
std::string CHeaderText(const fonts::Font& font, std::string_view name,
                        const std::optional<pictures::Palette>& palette);

}  // namespace font_exports
