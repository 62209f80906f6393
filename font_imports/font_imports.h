// Fonts of other programs made into the editors' font: console fonts (PSF),
// X11 fonts (BDF, PCF), TrueType and OpenType, BMFont text and raw VGA ROM
// dumps. The format is known by the file's content, not its name.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "faults/fault.h"
#include "fonts/font.h"
#include "pictures/palette.h"

namespace font_imports {

// The colours of a one-colour source unless told otherwise: white ink on black.
inline constexpr std::uint8_t kDefaultInk = 15;
inline constexpr std::uint8_t kDefaultBackground = 0;
// The size an outline font is drawn at when nothing is asked (the editors).
inline constexpr int kDefaultOutlinePixels = 16;

struct ImportOptions {
  std::optional<int> raw_height;  // 8, 14 or 16: the file is a raw ROM dump
  std::optional<int> size_px;     // the strike, or the size outlines are drawn at
  std::optional<int> outline_px;  // without size_px: the size for an outline font
  bool crop = false;              // cut a larger box to 14 x 17 from its top left
  bool fill_czech = false;        // missing Czech letters copied from their base letters
  std::uint8_t ink = kDefaultInk;
  std::optional<std::uint8_t> background;  // default: the source's own, else kDefaultBackground
  pictures::Palette palette{};             // what a true-colour BMFont page is matched to
  // Who reads the refusals: glyphkit's user, who can give --size and --crop,
  // or the editor's, who can only run glyphkit import with them.
  bool advice_for_editor = false;
};

struct ImportedFont {
  fonts::Font font;
  std::string kind;             // what the source was: "PSF2", "PCF", "TrueType", ...
  bool coloured = false;        // its glyphs carry colours of their own (colour layers)
  std::vector<int> missing;     // codes the source has no glyph for, left empty
  std::vector<int> filled;      // missing Czech codes filled from their base letters
  std::string by_position_why;  // why the codes were taken by position, where they were
  std::vector<std::string> warnings;
  // The files beside the source that the import read (a BMFont's pages):
  // no output may be written over them.
  std::vector<std::string> pages;
  // Of a refusal: it is a font, but its glyphs need a cell larger than
  // 14 x 17 (the fault says what takes it).
  bool too_large = false;
};

// The font, or the fault: the system's when the file cannot be read, else a
// content fault saying why not, e.g. "it is 16 x 32 pixels, ...". A refused
// font too large for the cell says so in its value's too_large.
using ImportResult = faults::Result<ImportedFont>;

// Reads and fits the font file at path (gzip-packed or not). Changes nothing
// but its result.
ImportResult ImportFontFile(const std::string& path, const ImportOptions& options);
// The same for a file's bytes already read; path tells where a BMFont's pages
// lie.
ImportResult ImportFontBytes(std::vector<std::uint8_t> bytes, const std::string& path,
                             const ImportOptions& options);

// "imported 96 of 138; missing: Č Ď Ě … (left empty)"; for codes taken by
// position, "imported 138 of 138 by position (iconv knows no charset …)"
std::string SummaryLine(const ImportedFont& imported);

// Whether the editors' LOAD takes a file of this name through the import:
// it ends in .bdf, .pcf, .psf, .fnt, .ttf or .otf (any case, also with .gz
// after it). Always false in a build that imports nothing.
bool NamesImportableFont(const std::string& path);

// The name a font imported from path is saved under: its extension (and a
// .gz after it) replaced by .fon.
std::string ImportedFontName(const std::string& path);

}  // namespace font_imports
