// The Linux console's PSF fonts, as glyphkit writes and reads them. PSF2: a
// header of eight 32-bit little-endian fields (magic, version, header size,
// flags, glyphs, bytes a glyph, height, width), the glyphs, then with the
// Unicode-table flag each glyph's characters in UTF-8, ended by an end byte,
// a start byte before any sequences. PSF1: two magic bytes, a mode byte and
// the bytes a glyph; its table holds 16-bit values with separators of the
// same roles.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fonts {

inline constexpr std::uint32_t kPsf2Magic = 0x864AB572;
inline constexpr std::uint32_t kPsf2HeaderBytes = 32;
inline constexpr std::uint32_t kPsf2HasUnicodeTable = 0x01;
inline constexpr std::uint8_t kPsf2EndOfGlyph = 0xFF;
inline constexpr std::uint8_t kPsf2StartOfSequence = 0xFE;

inline constexpr std::uint8_t kPsf1Magic0 = 0x36;
inline constexpr std::uint8_t kPsf1Magic1 = 0x04;
inline constexpr std::size_t kPsf1HeaderBytes = 4;
inline constexpr std::uint8_t kPsf1Has512 = 0x01;
inline constexpr std::uint8_t kPsf1HasTable = 0x02;
inline constexpr std::uint8_t kPsf1HasSequences = 0x04;
inline constexpr unsigned kPsf1EndOfGlyph = 0xFFFF;
inline constexpr unsigned kPsf1StartOfSequence = 0xFFFE;

}  // namespace fonts
