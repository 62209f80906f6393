// PSF1 and PSF2 console fonts. PSF1: 36 04, mode, bytes a glyph; 256 glyphs
// (512 with mode bit 0) 8 pixels wide; with mode bit 1 or 2 a table of 16-bit
// code points after the glyphs, each glyph's list ended by FFFF, FFFE starting
// its sequences. PSF2: a header of eight 32-bit little-endian fields (magic,
// version, header size, flags, glyphs, bytes a glyph, height, width); with
// flag bit 0 a table of UTF-8 after the glyphs, each glyph's ended by FF, FE
// starting its sequences. Rows are padded to whole bytes, leftmost pixel in
// the high bit.
#include <string>

#include "font_imports/readers.h"
#include "fonts/codepage.h"
#include "fonts/font.h"
#include "fonts/psf_format.h"

namespace font_imports {

namespace {

using fonts::kPsf1EndOfGlyph;
using fonts::kPsf1Has512;
using fonts::kPsf1HasSequences;
using fonts::kPsf1HasTable;
using fonts::kPsf1HeaderBytes;
using fonts::kPsf1Magic0;
using fonts::kPsf1Magic1;
using fonts::kPsf1StartOfSequence;
using fonts::kPsf2EndOfGlyph;
using fonts::kPsf2HasUnicodeTable;
using fonts::kPsf2HeaderBytes;
using fonts::kPsf2Magic;
using fonts::kPsf2StartOfSequence;

// Does no bounds check: the caller must know that offset + 4 bytes exist. The casts come before
// the shifts because a byte promotes to signed int, where shifting by 24 could reach the sign bit.
std::uint32_t Le32(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::uint32_t>(bytes[offset]) |
         static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[offset + 2]) << 16 |
         static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

// What both header versions are reduced to, so that the checks and the reading are shared. The
// fields are 64 bits wide so that 32-bit header values can be added and compared without wrapping;
// they are narrowed only after LayoutFault has passed them.
struct PsfLayout {
  std::string kind;
  std::uint64_t glyphs = 0;
  std::uint64_t glyph_bytes = 0;
  std::uint64_t width = 0;
  std::uint64_t height = 0;
  std::uint64_t data_offset = 0;
  bool has_table = false;
  bool utf8_table = false;
};

std::string LayoutRefusal(const PsfLayout& layout, std::size_t size) {
  if (layout.width < 1 || layout.height < 1 || layout.width > kMaxGlyphSide ||
      layout.height > kMaxGlyphSide) {
    return "its glyphs are " + std::to_string(layout.width) + " x " +
           std::to_string(layout.height) + " pixels, not 1.." + std::to_string(kMaxGlyphSide) +
           " on a side";
  }
  if (layout.glyph_bytes != layout.height * ((layout.width + 7) / 8)) {
    return "its header says " + std::to_string(layout.glyph_bytes) + " bytes a glyph for " +
           std::to_string(layout.width) + " x " + std::to_string(layout.height) + " pixels";
  }
  if (layout.glyphs == 0) return "it holds no glyphs";
  if (layout.data_offset > size ||
      layout.glyphs > (size - layout.data_offset) / layout.glyph_bytes) {
    return "it claims " + std::to_string(layout.glyphs) + " glyphs of " +
           std::to_string(layout.glyph_bytes) + " bytes but holds " +
           std::to_string(size > layout.data_offset ? size - layout.data_offset : 0) +
           " bytes of glyphs";
  }
  return {};
}

// The font codes of one glyph from its list in a PSF1 table of 16-bit values,
// read from `at` on; false when the table ends before the list does.
bool ReadPsf1Entry(std::span<const std::uint8_t> table, std::size_t& at, SourceGlyph& codes) {
  bool in_sequence = false;
  for (;;) {
    if (at + 2 > table.size()) return false;
    const unsigned value = table[at] | table[at + 1] << 8;
    at += 2;
    if (value == kPsf1EndOfGlyph) return true;
    if (value == kPsf1StartOfSequence) {
      in_sequence = true;
    } else if (!in_sequence) {
      AddSourceCode(codes, Encoding::kUnicode, value);
    }
  }
}

// The same from a PSF2 table of UTF-8.
bool ReadPsf2Entry(std::span<const std::uint8_t> table, std::size_t& at, SourceGlyph& codes) {
  std::size_t end = at;
  while (end < table.size() && table[end] != kPsf2EndOfGlyph) ++end;
  if (end == table.size()) return false;
  std::size_t sequences = at;
  while (sequences < end && table[sequences] != kPsf2StartOfSequence) ++sequences;
  const std::string_view utf8(reinterpret_cast<const char*>(table.data()) + at, sequences - at);
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t character = fonts::DecodeUtf8(utf8, pos);
    if (character == 0xFFFD) continue;
    AddSourceCode(codes, Encoding::kUnicode, character);
  }
  at = end + 1;
  return true;
}

// Unpacks one bitmap into one value a pixel. With top equal to height the bottom row sits directly
// on the baseline, matching the ascent the readers set to the full height; the advance is the cell
// width. The rows must hold height times the padded row size.
SourceGlyph PsfGlyph(std::span<const std::uint8_t> rows, int width, int height) {
  SourceGlyph glyph;
  glyph.width = width;
  glyph.height = height;
  glyph.top = height;
  glyph.advance = width;
  // The new pixels are 0, which is kClear, so the loop needs to write ink alone.
  glyph.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const std::size_t row_bytes = (static_cast<std::size_t>(width) + 7) / 8;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t byte =
          rows[static_cast<std::size_t>(y) * row_bytes + static_cast<std::size_t>(x) / 8];
      // The high bit is the leftmost pixel: in a glyph 12 pixels wide, x = 10 is in the row's
      // second byte under the mask 0x80 >> 2 = 0x20.
      if ((byte & (0x80 >> (x % 8))) != 0) {
        glyph.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)] = kInk;
      }
    }
  }
  return glyph;
}

// Needs the four header bytes to be there. A row 8 pixels wide is one byte, so the bytes a glyph
// are also its height.
PsfLayout Psf1Layout(std::span<const std::uint8_t> bytes) {
  PsfLayout layout;
  layout.kind = "PSF1";
  layout.glyphs = (bytes[2] & kPsf1Has512) != 0 ? 512 : 256;
  layout.glyph_bytes = bytes[3];
  layout.width = 8;
  layout.height = bytes[3];
  layout.data_offset = kPsf1HeaderBytes;
  // Either bit announces the table, so both are tested.
  layout.has_table = (bytes[2] & (kPsf1HasTable | kPsf1HasSequences)) != 0;
  return layout;
}

// Needs the full 32-byte header. The version at offset 4 is not looked at.
PsfLayout Psf2Layout(std::span<const std::uint8_t> bytes) {
  PsfLayout layout;
  layout.kind = "PSF2";
  // The header gives its own size, so the glyphs are found behind a header longer than 32 bytes as
  // well.
  layout.data_offset = Le32(bytes, 8);
  layout.has_table = (Le32(bytes, 12) & kPsf2HasUnicodeTable) != 0;
  layout.glyphs = Le32(bytes, 16);
  layout.glyph_bytes = Le32(bytes, 20);
  layout.height = Le32(bytes, 24);
  layout.width = Le32(bytes, 28);
  layout.utf8_table = true;
  return layout;
}

}  // namespace

// The size tests come first, since the magic bytes may be read only when they exist. Two PSF1
// magic bytes are enough here; a header cut short after them is reported by ReadPsf.
bool LooksLikePsf(std::span<const std::uint8_t> bytes) {
  const bool psf1 = bytes.size() >= 2 && bytes[0] == kPsf1Magic0 && bytes[1] == kPsf1Magic1;
  const bool psf2 = bytes.size() >= 4 && Le32(bytes, 0) == kPsf2Magic;
  return psf1 || psf2;
}

SourceRead ReadPsf(std::span<const std::uint8_t> bytes) {
  const bool psf2 = bytes.size() >= 4 && Le32(bytes, 0) == kPsf2Magic;
  const std::size_t header_bytes = psf2 ? kPsf2HeaderBytes : kPsf1HeaderBytes;
  if (bytes.size() < header_bytes) {
    return SourceFault("it ends inside its " + std::string(psf2 ? "PSF2" : "PSF1") + " header");
  }
  const PsfLayout layout = psf2 ? Psf2Layout(bytes) : Psf1Layout(bytes);
  if (psf2 && layout.data_offset < kPsf2HeaderBytes) {
    return SourceFault("its header size " + std::to_string(layout.data_offset) +
                       " is smaller than 32");
  }
  if (std::string reason = LayoutRefusal(layout, bytes.size()); !reason.empty())
    return SourceFault(reason);
  // LayoutRefusal has checked, in 64 bits, that the glyphs lie within the
  // bytes: each of these fits a size_t of any width.
  const auto glyph_count = static_cast<std::size_t>(layout.glyphs);
  const auto glyph_bytes = static_cast<std::size_t>(layout.glyph_bytes);
  const auto data_offset = static_cast<std::size_t>(layout.data_offset);
  const auto table = bytes.subspan(data_offset + glyph_count * glyph_bytes);
  SourceRead read;
  read.value.kind = layout.kind;
  read.value.encoding = layout.has_table ? Encoding::kUnicode : Encoding::kPosition;
  read.value.ascent = static_cast<int>(layout.height);
  // However many glyphs the header claims, only those that take a code are
  // drawn and kept; without a table, no glyph past the last code takes one.
  CodesTaken taken;
  std::size_t at = 0;
  for (std::size_t i = 0; i < glyph_count; ++i) {
    SourceGlyph codes;
    if (layout.has_table) {
      const bool whole =
          layout.utf8_table ? ReadPsf2Entry(table, at, codes) : ReadPsf1Entry(table, at, codes);
      if (!whole) return SourceFault("its Unicode table ends before its last glyph's entry");
    } else if (i > fonts::kLastCode) {
      break;
    } else {
      AddSourceCode(codes, Encoding::kPosition, static_cast<std::uint32_t>(i));
    }
    if (!TakesNewCode(taken, codes)) continue;
    SourceGlyph glyph = PsfGlyph(bytes.subspan(data_offset + i * glyph_bytes, glyph_bytes),
                                 static_cast<int>(layout.width), static_cast<int>(layout.height));
    glyph.font_codes = std::move(codes.font_codes);
    glyph.stand_in_codes = std::move(codes.stand_in_codes);
    read.value.glyphs.push_back(std::move(glyph));
  }
  return read;
}

// A raw dump has no header to recognise, so its exact size is the one check: a height of 16 needs
// 256 * 16 = 4096 bytes. That also keeps the subspans below inside the bytes.
SourceRead ReadRawRom(std::span<const std::uint8_t> bytes, int height) {
  const std::size_t expected = std::size_t{256} * static_cast<std::size_t>(height);
  if (bytes.size() != expected) {
    return SourceFault("it has " + std::to_string(bytes.size()) + " bytes, not the " +
                       std::to_string(expected) + " of 256 glyphs of 8 x " +
                       std::to_string(height));
  }
  SourceRead read;
  read.value.kind = "raw 8 x " + std::to_string(height);
  read.value.encoding = Encoding::kCp437;
  read.value.ascent = height;
  for (std::uint32_t code = 0; code < 256; ++code) {
    SourceGlyph codes;
    AddSourceCode(codes, Encoding::kCp437, code);
    if (codes.font_codes.empty()) continue;  // unmapped codes are skipped
    // One byte a row puts the glyph of a code at code * height: with 16 rows, code 65 starts at
    // byte 1040.
    SourceGlyph glyph = PsfGlyph(
        bytes.subspan(code * static_cast<std::size_t>(height), static_cast<std::size_t>(height)), 8,
        height);
    glyph.font_codes = std::move(codes.font_codes);
    read.value.glyphs.push_back(std::move(glyph));
  }
  return read;
}

}  // namespace font_imports
