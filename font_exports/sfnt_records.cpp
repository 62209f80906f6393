#include "font_exports/sfnt_records.h"

namespace font_exports {

SearchRange SearchRangeFor(unsigned count, unsigned item_size) {
  if (count == 0) return {};
  unsigned power = 1;
  unsigned log2 = 0;
  while (power * 2 <= count) {
    power *= 2;
    ++log2;
  }
  return {.search_range = U16(power * item_size),
          .entry_selector = U16(log2),
          .range_shift = U16((count - power) * item_size)};
}

}  // namespace font_exports
