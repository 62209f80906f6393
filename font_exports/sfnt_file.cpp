// The sfnt container: the table directory sorted by tag, the tables placed
// in the order OpenType recommends, four-byte aligned and
// checksummed, and head's checksum adjustment over the whole file.
#include <algorithm>
#include <array>
#include <string_view>

#include "font_exports/sfnt_face.h"
#include "font_exports/sfnt_records.h"

namespace font_exports {

namespace {

constexpr std::uint32_t kTrueTypeOutlines = 0x00010000;  // or none
constexpr std::uint32_t kWholeFileSum = 0xB1B0AFBA;

// The tables that come first, in this order; every other table follows them
// in tag order. Readers that stream a font (FontForge's among them) look for
// these where OpenType puts them.
constexpr std::array<std::string_view, 11> kPlacedFirst = {
    "head", "hhea", "maxp", "OS/2", "hmtx", "cmap", "loca", "glyf", "name", "post", "gasp"};

std::size_t PlacementRank(std::string_view tag) {
  return static_cast<std::size_t>(std::find(kPlacedFirst.begin(), kPlacedFirst.end(), tag) -
                                  kPlacedFirst.begin());
}

bool PlacedBefore(const SfntTable& a, const SfntTable& b) {
  const std::size_t rank_a = PlacementRank(a.tag);
  const std::size_t rank_b = PlacementRank(b.tag);
  return rank_a != rank_b ? rank_a < rank_b : a.tag < b.tag;
}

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

std::size_t Padded(std::size_t length) {
  return (length + 3) / 4 * 4;
}

}  // namespace

Bytes SfntFile(std::vector<SfntTable> tables) {
  std::sort(tables.begin(), tables.end(), PlacedBefore);
  // Each table's offset, in placement order.
  std::vector<std::uint32_t> offsets;
  std::size_t offset = WireSize<TableDirectoryHeader>() + WireSize<TableRecord>() * tables.size();
  for (const SfntTable& table : tables) {
    offsets.push_back(U32(offset));
    offset += Padded(table.bytes.size());
  }
  std::vector<std::size_t> by_tag(tables.size());
  for (std::size_t i = 0; i < by_tag.size(); ++i) by_tag[i] = i;
  std::sort(by_tag.begin(), by_tag.end(),
            [&tables](std::size_t a, std::size_t b) { return tables[a].tag < tables[b].tag; });

  Bytes out;
  const auto count = static_cast<unsigned>(tables.size());
  PutRecord(out, TableDirectoryHeader{.sfnt_version = kTrueTypeOutlines,
                                      .num_tables = U16(count),
                                      .search = SearchRangeFor(count, WireSize<TableRecord>())});
  std::size_t head_offset = 0;
  for (const std::size_t i : by_tag) {
    const SfntTable& table = tables[i];
    PutRecord(out, TableRecord{.table_tag = TagOf(table.tag),
                               .checksum = Checksum(table.bytes, 0, table.bytes.size()),
                               .offset = offsets[i],
                               .length = U32(table.bytes.size())});
    if (table.tag == "head") head_offset = offsets[i];
  }
  for (const SfntTable& table : tables) {
    out.insert(out.end(), table.bytes.begin(), table.bytes.end());
    out.resize(Padded(out.size()), 0);
  }
  if (head_offset != 0) {
    SetU32At(out, head_offset + kHeadChecksumAdjustmentAt,
             kWholeFileSum - Checksum(out, 0, out.size()));
  }
  return out;
}

}  // namespace font_exports
