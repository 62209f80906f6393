// The search range of the table directory and cmap, and records written
// field by field in file order.
#include <gtest/gtest.h>

#include "font_exports/sfnt_records.h"

namespace font_exports {
namespace {

TEST(SearchRangeFor, HoldsThePowerOfTwoItsLogAndTheRest) {
  struct Case {
    unsigned count;
    unsigned item_size;
    std::uint16_t search_range;
    std::uint16_t entry_selector;
    std::uint16_t range_shift;
  };
  // Table directories of 1, 12 and 16 tables; cmap segment counts of 2 and 7.
  const Case cases[] = {
      {1, 16, 16, 0, 0}, {12, 16, 128, 3, 64}, {16, 16, 256, 4, 0},
      {2, 2, 4, 1, 0},   {7, 2, 8, 2, 6},      {0, 16, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const SearchRange got = SearchRangeFor(c.count, c.item_size);
    EXPECT_EQ(got.search_range, c.search_range) << c.count << " x " << c.item_size;
    EXPECT_EQ(got.entry_selector, c.entry_selector) << c.count << " x " << c.item_size;
    EXPECT_EQ(got.range_shift, c.range_shift) << c.count << " x " << c.item_size;
  }
}

TEST(PutRecord, WritesEachFieldBigEndianInFileOrder) {
  Bytes out;
  PutRecord(
      out,
      TableRecord{
          .table_tag = TagOf("OS/2"), .checksum = 0x01020304, .offset = 0xA0B0C0D0, .length = 96});
  const Bytes expected = {'O', 'S', '/', '2', 1, 2, 3, 4, 0xA0, 0xB0, 0xC0, 0xD0, 0, 0, 0, 96};
  EXPECT_EQ(out, expected);
  Bytes metrics;
  PutRecord(metrics, BitmapSize{.hori = {.ascender = -2}, .vert = {.min_after_bl = -3}});
  ASSERT_EQ(metrics.size(), WireSize<BitmapSize>());
  EXPECT_EQ(metrics[16], 0xFE);       // hori.ascender
  EXPECT_EQ(metrics[16 + 21], 0xFD);  // vert.min_after_bl
}

}  // namespace
}  // namespace font_exports
