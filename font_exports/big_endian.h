// Big-endian fields appended to a byte buffer, as OpenType, PSF's neighbours
// and WOFF2 store them; each field is written on its own, never by casting a
// record over the bytes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace font_exports {

using Bytes = std::vector<std::uint8_t>;

inline void PutU8(Bytes& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value));
}
inline void PutU16(Bytes& out, unsigned value) {
  PutU8(out, value >> 8 & 0xFFU);
  PutU8(out, value & 0xFFU);
}
// A signed 16-bit field (FWORD, int16) in two's complement.
inline void PutI16(Bytes& out, int value) {
  PutU16(out, static_cast<unsigned>(value) & 0xFFFFU);
}
inline void PutU32(Bytes& out, std::uint32_t value) {
  PutU16(out, value >> 16);
  PutU16(out, value & 0xFFFFU);
}
inline void PutI64(Bytes& out, std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  PutU32(out, static_cast<std::uint32_t>(bits >> 32));
  PutU32(out, static_cast<std::uint32_t>(bits & 0xFFFFFFFFU));
}
// A four-letter table tag or vendor code.
inline void PutTag(Bytes& out, std::string_view tag) {
  for (std::size_t i = 0; i < 4; ++i)
    PutU8(out, i < tag.size() ? static_cast<unsigned char>(tag[i]) : ' ');
}
// Overwrites the 16-bit field at offset, which the buffer already holds.
inline void SetU16At(Bytes& out, std::size_t offset, unsigned value) {
  out.at(offset) = static_cast<std::uint8_t>(value >> 8 & 0xFFU);
  out.at(offset + 1) = static_cast<std::uint8_t>(value & 0xFFU);
}
inline void SetU32At(Bytes& out, std::size_t offset, std::uint32_t value) {
  SetU16At(out, offset, value >> 16);
  SetU16At(out, offset + 2, value & 0xFFFFU);
}

}  // namespace font_exports
