// WOFF2 through the reference encoder.
#include <woff2/encode.h>

#include "font_exports/opentype_fonts.h"

namespace font_exports {

Woff2Result Woff2Bytes(const Bytes& true_type) {
  Woff2Result result;
  result.bytes.resize(woff2::MaxWOFF2CompressedSize(true_type.data(), true_type.size()));
  std::size_t length = result.bytes.size();
  if (!woff2::ConvertTTFToWOFF2(true_type.data(), true_type.size(), result.bytes.data(), &length)) {
    result.bytes.clear();
    result.fault = "the WOFF2 encoder refused the font";
    return result;
  }
  result.bytes.resize(length);
  return result;
}

}  // namespace font_exports
