// WOFF2 through the reference encoder.
#include <fcntl.h>
#include <unistd.h>
#include <woff2/encode.h>

#include <cstdio>

#include "font_exports/opentype_fonts.h"

namespace font_exports {

namespace {

// Debian's encoder prints "Compressed N to M." on standard error, where
// glyphkit says only what went wrong: while it runs, standard error goes to
// /dev/null.
class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStandardError() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

Woff2Result Woff2Bytes(const Bytes& true_type) {
  Woff2Result result;
  result.bytes.resize(woff2::MaxWOFF2CompressedSize(true_type.data(), true_type.size()));
  std::size_t length = result.bytes.size();
  bool converted = false;
  {
    const QuietStandardError quiet;
    converted =
        woff2::ConvertTTFToWOFF2(true_type.data(), true_type.size(), result.bytes.data(), &length);
  }
  if (!converted) {
    result.bytes.clear();
    result.fault = "the WOFF2 encoder refused the font";
    return result;
  }
  result.bytes.resize(length);
  return result;
}

}  // namespace font_exports
