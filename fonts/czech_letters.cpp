/*
 * Maps the codes from 128 up to plain letters by their position in one string, and copies the
 * plain letter's pixels and advance width over the accented one.
 */
#include "fonts/czech_letters.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace fonts {

namespace {

// The base letter of code 128 + i is the i-th letter here.
constexpr std::string_view kCzechBaseLetters = "CuedaDTceELIllAAEzZooOuUyOUSLYRtaiounNUOsr";
// A letter added or lost would shift the ones after it, so the length is tied to the code range.
static_assert(kCzechBaseLetters.size() == kLastCode - kFirstCzechCode + 1);

}  // namespace

int CzechBaseLetter(int code) {
  if (code < kFirstCzechCode || code > kLastCode) return 0;
  return static_cast<unsigned char>(
      kCzechBaseLetters[static_cast<std::size_t>(code - kFirstCzechCode)]);
}

void CopyCzechBaseLetter(Font& font, int code) {
  const int base = CzechBaseLetter(code);
  if (base == 0) return;
  const auto from = Glyph(std::as_const(font), base);
  const auto to = Glyph(font, code);
  // The sizes differ when the record is too short for the higher code, whose span is then empty.
  if (from.size() != to.size()) return;
  std::copy(from.begin(), from.end(), to.begin());
  SetAdvanceWidth(font, code, AdvanceWidth(font, base));
}

void CopyCzechBaseLetters(Font& font) {
  for (int code = kFirstCzechCode; code <= kLastCode; ++code) CopyCzechBaseLetter(font, code);
}

}  // namespace fonts
