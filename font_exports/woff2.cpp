// WOFF2 through the reference encoder, libwoff2enc (woff2_encoder.h).
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "font_exports/opentype_fonts.h"
#include "font_exports/woff2_encoder.h"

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

// FreeType believes a WOFF2's totalSfntSize only up to 64 times the file's
// length, and refuses, as a broken table, a font whose tables unpack to more
// than it believes. Brotli packs glyphs of a few repeated patterns tighter
// than that (138 dense 14 x 17 glyphs in four patterns to a 97th): such a file
// gets a private data block, zeros that every reader skips, which makes it a
// 64th of the font's size.
constexpr std::size_t kHeaderSize = 48;
constexpr std::size_t kLengthAt = 8;
constexpr std::size_t kTotalSfntSizeAt = 16;
constexpr std::size_t kPrivateOffsetAt = 40;
constexpr std::size_t kPrivateLengthAt = 44;
constexpr std::size_t kFreeTypeExpansion = 64;

std::uint32_t U32At(const Bytes& bytes, std::size_t offset) {
  return static_cast<std::uint32_t>(bytes.at(offset)) << 24 |
         static_cast<std::uint32_t>(bytes.at(offset + 1)) << 16 |
         static_cast<std::uint32_t>(bytes.at(offset + 2)) << 8 | bytes.at(offset + 3);
}

std::size_t Round4(std::size_t n) {
  return (n + 3) / 4 * 4;
}

void PadForFreeType(Bytes& woff2) {
  if (woff2.size() < kHeaderSize || U32At(woff2, kPrivateOffsetAt) != 0) return;
  const std::size_t shortest = U32At(woff2, kTotalSfntSizeAt) / kFreeTypeExpansion;
  if (woff2.size() >= shortest) return;
  // The block starts on a four-byte boundary after the compressed data.
  const std::size_t offset = Round4(woff2.size());
  const std::size_t length = shortest > offset ? Round4(shortest - offset) : 4;
  woff2.resize(offset + length, 0);
  SetU32At(woff2, kLengthAt, static_cast<std::uint32_t>(woff2.size()));
  SetU32At(woff2, kPrivateOffsetAt, static_cast<std::uint32_t>(offset));
  SetU32At(woff2, kPrivateLengthAt, static_cast<std::uint32_t>(length));
}

}  // namespace

Woff2Result Woff2Bytes(const Bytes& true_type) {
  static const Woff2Encoder encoder = LoadWoff2Encoder();
  if (!encoder.reason.empty()) return faults::EncodeFault(encoder.reason);
  Woff2Result result;
  result.value.resize(encoder.max_size(true_type.data(), true_type.size()));
  std::size_t length = result.value.size();
  bool converted = false;
  {
    const QuietStandardError quiet;
    converted = encoder.convert(true_type.data(), true_type.size(), result.value.data(), &length);
  }
  if (!converted) {
    return faults::EncodeFault("the WOFF2 encoder refused the font");
  }
  result.value.resize(length);
  PadForFreeType(result.value);
  return result;
}

}  // namespace font_exports
