// The WOFF2 reference encoder's two entry points: loaded from its shared
// library by glyphkit on the desktop, linked into glyphkit's module in the
// browser.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace font_exports {

struct Woff2Encoder {
  std::size_t (*max_size)(const std::uint8_t*, std::size_t) = nullptr;
  bool (*convert)(const std::uint8_t*, std::size_t, std::uint8_t*, std::size_t*) = nullptr;
  std::string reason;  // why there is no encoder; empty when both are set
};

// The encoder, or why there is none; called once, on the first WOFF2 font.
Woff2Encoder LoadWoff2Encoder();

}  // namespace font_exports
