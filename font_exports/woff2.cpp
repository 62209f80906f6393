// WOFF2 through the reference encoder, libwoff2enc, loaded the first time a
// WOFF2 font is made.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>
#include <woff2/encode.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "font_exports/opentype_fonts.h"

namespace font_exports {

namespace {

// The encoder's two entry points, as its header declares them; they are
// looked up by their C++ names.
using MaxSizeFunction = decltype(static_cast<std::size_t (*)(const std::uint8_t*, std::size_t)>(
    &woff2::MaxWOFF2CompressedSize));
using ConvertFunction =
    decltype(static_cast<bool (*)(const std::uint8_t*, std::size_t, std::uint8_t*, std::size_t*)>(
        &woff2::ConvertTTFToWOFF2));
constexpr const char* kMaxSizeSymbol = "_ZN5woff222MaxWOFF2CompressedSizeEPKhm";
constexpr const char* kConvertSymbol = "_ZN5woff217ConvertTTFToWOFF2EPKhmPhPm";

struct Encoder {
  MaxSizeFunction max_size = nullptr;
  ConvertFunction convert = nullptr;
  std::string fault;
};

// The library stays loaded for the rest of the run.
Encoder LoadEncoder() {
  Encoder encoder;
  void* library = dlopen(GLYPH_WOFF2ENC_SONAME, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* why = dlerror();
    encoder.fault = std::string("the WOFF2 encoder cannot be loaded: ") +
                    (why != nullptr ? why : GLYPH_WOFF2ENC_SONAME);
    return encoder;
  }
  encoder.max_size = reinterpret_cast<MaxSizeFunction>(dlsym(library, kMaxSizeSymbol));
  encoder.convert = reinterpret_cast<ConvertFunction>(dlsym(library, kConvertSymbol));
  if (encoder.max_size == nullptr || encoder.convert == nullptr) {
    encoder.fault = std::string(GLYPH_WOFF2ENC_SONAME) + " lacks the WOFF2 encoder's functions";
  }
  return encoder;
}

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
  static const Encoder encoder = LoadEncoder();
  if (!encoder.fault.empty()) return faults::Failed<Bytes>(faults::EncodeFault(encoder.fault));
  Woff2Result result;
  result.value.resize(encoder.max_size(true_type.data(), true_type.size()));
  std::size_t length = result.value.size();
  bool converted = false;
  {
    const QuietStandardError quiet;
    converted = encoder.convert(true_type.data(), true_type.size(), result.value.data(), &length);
  }
  if (!converted) {
    return faults::Failed<Bytes>(faults::EncodeFault("the WOFF2 encoder refused the font"));
  }
  result.value.resize(length);
  PadForFreeType(result.value);
  return result;
}

}  // namespace font_exports
