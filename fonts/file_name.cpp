#include "fonts/file_name.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace fonts {

namespace {

constexpr std::uint8_t kDot = '.';
constexpr int kExtensionCodes = 3;

// The position 1..length of the first ".", 0 when there is none.
int FirstDot(const Text& text) {
  const auto codes = std::span(text.codes).first(text.length);
  const auto dot = std::find(codes.begin(), codes.end(), kDot);
  return dot == codes.end() ? 0 : static_cast<int>(dot - codes.begin()) + 1;
}

}  // namespace

void CompleteExtension(Text& name, const Text& extension) {
  if (FirstDot(name) == 0) {
    Text suffix = MakeText(".");
    AppendText(suffix, extension);
    AppendText(name, suffix);
  }
  const int dot = FirstDot(name);
  // A full name has no room for the "."; there is nothing to cut.
  if (dot != 0 && dot < name.length - kExtensionCodes) {
    name.length = static_cast<std::uint8_t>(dot + kExtensionCodes);
  }
}

bool ExtensionIs(const Text& name, const Text& extension) {
  const int dot = FirstDot(name);
  if (dot == 0 || name.length - dot != extension.length) return false;
  return std::equal(extension.codes.begin(), extension.codes.begin() + extension.length,
                    name.codes.begin() + dot);
}

}  // namespace fonts
