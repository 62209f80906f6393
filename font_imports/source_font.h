// A font as a source file holds it, before it is fitted into a Font: glyphs
// of their own sizes placed against a common baseline, each with the font
// codes 32..169 whose characters it draws.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "faults/fault.h"
#include "font_imports/code_pages.h"
#include "pictures/palette.h"

namespace font_imports {

// A glyph's pixel: clear, or a mono source's ink, or a coloured source's
// palette index + 1.
inline constexpr std::uint16_t kClear = 0;
inline constexpr std::uint16_t kInk = 1;

struct SourceGlyph {
  std::vector<int> font_codes;      // the codes 32..169 it draws, in the source's order
  std::vector<int> stand_in_codes;  // codes it draws only when no glyph has them in font_codes
  int width = 0;                    // of the bitmap
  int height = 0;
  int left = 0;                       // from the pen to the bitmap's left column
  int top = 0;                        // from the baseline up to the bitmap's top row
  int advance = 0;                    // in pixels
  std::vector<std::uint16_t> pixels;  // width * height, row-major, top row first
};

// A cell the source gives beside its glyphs, in pixels from the pen and the
// baseline: the fit widens its cell to it where the result still fits.
struct CellFrame {
  int left = 0;    // from the pen (0 or negative)
  int right = 0;   // from the pen
  int top = 0;     // above the baseline
  int bottom = 0;  // below it
};

struct SourceFont {
  std::string kind;  // what the file is: "PSF2", "BDF", "TrueType", ...
  Encoding encoding = Encoding::kUnicode;
  std::string by_position_why;  // why codes are taken by position, where they are
  int ascent = 0;               // pixels above the baseline
  int descent = 0;              // pixels below it
  bool coloured = false;
  bool sized = false;     // drawn at a size --size chooses (a strike or outlines)
  bool scalable = false;  // outlines: any --size draws it
  // The pixel sizes of its other strikes whose cells fit the font, the
  // smallest first.
  std::vector<int> fitting_strikes;
  std::optional<std::uint8_t> background;  // a coloured source's own background index
  std::optional<CellFrame> frame;
  std::vector<SourceGlyph> glyphs;
  std::vector<std::string> warnings;
};

// What a reader gives: the font, or a content fault saying why the bytes are
// not one it can read.
using SourceRead = faults::Result<SourceFont>;

SourceRead SourceFault(std::string fault);

// Adds the font code that one source code gives in the encoding (if any) to
// the glyph's codes or stand-in codes.
void AddSourceCode(SourceGlyph& glyph, Encoding encoding, std::uint32_t code);

// The palette entry + 1 whose colour as the display shows it is nearest to
// red, green, blue (the lowest of equals).
std::uint16_t NearestPaletteColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                   const pictures::Palette& palette);

// The largest source file (or unpacked .gz) any reader takes.
inline constexpr std::size_t kMaxSourceBytes = std::size_t{64} << 20;
// The largest glyph side a reader takes before the fit refuses it anyway.
inline constexpr int kMaxGlyphSide = 1024;

}  // namespace font_imports
