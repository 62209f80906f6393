// The Font record, the font file, and the current font.
//
// A Font is one block of 140 + 138 * W * H bytes: W, H, the advance widths of
// codes 32..169, then 138 glyphs of W x H palette indices, row-major. The font
// file is the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "faults/fault.h"

namespace fonts {

inline constexpr int kFirstCode = 32;
inline constexpr int kLastCode = 169;
inline constexpr int kCodeCount = 138;
inline constexpr int kHeaderBytes = 140;  // W, H and the 138 advance widths
inline constexpr int kGlyphsOffset = 140;
inline constexpr int kMaxWidth = 14;
inline constexpr int kMaxHeight = 17;
// The advance widths a font gives its codes: 1..15 pixels.
inline constexpr int kMinAdvance = 1;
inline constexpr int kMaxAdvance = 15;

struct Font {
  std::vector<std::uint8_t> bytes;
};

// 140 + 138 * width * height, for any byte values without overflow.
constexpr std::size_t FontBytes(std::size_t width, std::size_t height) {
  return kHeaderBytes + kCodeCount * width * height;
}
constexpr bool IsFontSize(int width, int height) {
  return width >= 1 && width <= kMaxWidth && height >= 1 && height <= kMaxHeight;
}
constexpr std::size_t AdvanceWidthOffset(int code) {
  return static_cast<std::size_t>(code - 30);
}
constexpr std::size_t GlyphOffset(int code, int width, int height) {
  return kGlyphsOffset + static_cast<std::size_t>(code - kFirstCode) * width * height;
}

std::uint8_t FontWidth(const Font& font);
std::uint8_t FontHeight(const Font& font);
// A new font of the given size, every byte 0 but the size bytes.
Font MakeFont(int width, int height);
// The W x H bytes of a code's glyph; empty for a code outside 32..169 or a
// record too short to hold it.
std::span<std::uint8_t> Glyph(Font& font, int code);
std::span<const std::uint8_t> Glyph(const Font& font, int code);
// The advance width of a code (0 for a code outside the font).
std::uint8_t AdvanceWidth(const Font& font, int code);
void SetAdvanceWidth(Font& font, int code, std::uint8_t width);
// Byte 140, the top-left pixel of the space glyph.
std::uint8_t BackgroundColour(const Font& font);

// ---- The current font ---------------------------------------------------------

// Makes font current; the current width and height become its bytes 0 and 1.
void SelectFont(const Font& font);
// No current font, width and height 0, as at start.
void ResetCurrentFont();
const Font& CurrentFont();
std::uint8_t CurrentWidth();
std::uint8_t CurrentHeight();

// ---- Font files -----------------------------------------------------------------

// A whole font of a size the programs make, or the fault: the file could not
// be opened or read, or it is no font (width not 1..14, height not 1..17: a
// content fault; shorter than its font: a short one), the text saying which.
using FontFileResult = faults::Result<Font>;

// Reads and checks a font file (opened read-only, read from the front; bytes
// after the font are not read). Changes nothing but its result.
FontFileResult ReadFontFile(const std::string& path);

// The run-time error report that a failed read stands for: its number and
// the operation it names. The program decides whether it ends with it.
struct FontFileReport {
  int code;
  std::string_view operation;
};
FontFileReport FontFileReportOf(const faults::Fault& fault);

// The one font writer: the font's first 140 + 138 * W * H bytes (W and H its
// own), written all or nothing. What a failure means is the caller's to
// decide.
faults::WriteFault WriteFontFile(const std::string& path, const Font& font);

}  // namespace fonts
