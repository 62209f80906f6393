// The WOFF2 encoder from libwoff2enc, loaded the first time a WOFF2 font is
// made: linked, it and the C++ runtime it needs double the start of every
// glyphkit command.
#include <dlfcn.h>
#include <woff2/encode.h>

#include "font_exports/woff2_encoder.h"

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

}  // namespace

// The library stays loaded for the rest of the run.
Woff2Encoder LoadWoff2Encoder() {
  Woff2Encoder encoder;
  void* library = dlopen(GLYPH_WOFF2ENC_SONAME, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* why = dlerror();
    encoder.reason = std::string("the WOFF2 encoder cannot be loaded: ") +
                     (why != nullptr ? why : GLYPH_WOFF2ENC_SONAME);
    return encoder;
  }
  encoder.max_size = reinterpret_cast<MaxSizeFunction>(dlsym(library, kMaxSizeSymbol));
  encoder.convert = reinterpret_cast<ConvertFunction>(dlsym(library, kConvertSymbol));
  if (encoder.max_size == nullptr || encoder.convert == nullptr) {
    encoder.reason = std::string(GLYPH_WOFF2ENC_SONAME) + " lacks the WOFF2 encoder's functions";
  }
  return encoder;
}

}  // namespace font_exports
