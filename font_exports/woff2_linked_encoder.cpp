// The WOFF2 encoder linked in (glyphkit's module in the browser, which loads
// no libraries): the same encoder as the desktop's, built from the same
// source.
#include <woff2/encode.h>

#include "font_exports/woff2_encoder.h"

namespace font_exports {

namespace {

std::size_t MaxSize(const std::uint8_t* data, std::size_t length) {
  return woff2::MaxWOFF2CompressedSize(data, length);
}

bool Convert(const std::uint8_t* data, std::size_t length, std::uint8_t* result,
             std::size_t* result_length) {
  return woff2::ConvertTTFToWOFF2(data, length, result, result_length);
}

}  // namespace

Woff2Encoder LoadWoff2Encoder() {
  return {.max_size = MaxSize, .convert = Convert, .reason = {}};
}

}  // namespace font_exports
