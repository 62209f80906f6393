// The sfnt container: the table directory, the tables four-byte aligned and
// checksummed, and head's checksum adjustment over the whole file.
#include <algorithm>

#include "font_exports/sfnt_face.h"

namespace font_exports {

namespace {

// Lays the tables out in one pass that writes the directory with precomputed offsets, then a
// second that appends the table bytes in the same order. The head adjustment comes last, because
// it depends on every other byte.
constexpr std::size_t kHeadAdjustmentOffset = 8;

// Sums big-endian 32-bit words modulo 2^32, reading zeros past the end: 01 02 03 04 05 gives
// 0x01020304 + 0x05000000 = 0x06020304.
std::uint32_t Checksum(const Bytes& bytes, std::size_t begin, std::size_t length) {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < length; i += 4) {
    std::uint32_t word = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const std::size_t at = begin + i + k;
      word = word << 8 | (i + k < length && at < bytes.size() ? bytes[at] : 0U);
    }
    sum += word;
  }
  return sum;
}

}  // namespace

Bytes SfntFile(std::vector<SfntTable> tables) {
  std::sort(tables.begin(), tables.end(),
            [](const SfntTable& a, const SfntTable& b) { return a.tag < b.tag; });
  const auto count = static_cast<unsigned>(tables.size());
  // The largest power of two within the table count feeds the directory's binary search fields: 9
  // tables give 8 and 3, so 128, 3 and 16 are written.
  unsigned power = 1;
  unsigned log2 = 0;
  while (power * 2 <= count) {
    power *= 2;
    ++log2;
  }
  Bytes out;
  PutU32(out, 0x00010000);  // TrueType outlines (or none)
  PutU16(out, count);
  PutU16(out, 16 * power);
  PutU16(out, log2);
  PutU16(out, 16 * count - 16 * power);
  std::size_t offset = 12 + 16 * tables.size();
  std::size_t head_offset = 0;
  for (const SfntTable& table : tables) {
    PutTag(out, table.tag);
    PutU32(out, Checksum(table.bytes, 0, table.bytes.size()));
    PutU32(out, static_cast<std::uint32_t>(offset));
    PutU32(out, static_cast<std::uint32_t>(table.bytes.size()));
    if (table.tag == "head") head_offset = offset;
    // Must round exactly as the padding below does, while the directory keeps the unpadded length:
    // 10 bytes advance the offset by 12.
    offset += (table.bytes.size() + 3) / 4 * 4;
  }
  for (const SfntTable& table : tables) {
    out.insert(out.end(), table.bytes.begin(), table.bytes.end());
    while (out.size() % 4 != 0) PutU8(out, 0);
  }
  // A real offset is at least 12, so 0 means there is no head table. The sum has to be taken while
  // the adjustment field still holds zero.
  if (head_offset != 0) {
    SetU32At(out, head_offset + kHeadAdjustmentOffset, 0xB1B0AFBAU - Checksum(out, 0, out.size()));
  }
  return out;
}

}  // namespace font_exports
