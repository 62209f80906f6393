// Completing a typed file name with a default extension and checking it.
#include <algorithm>

#include "dialogs/prompts.h"

namespace dialogs {

namespace {

constexpr std::uint8_t kDot = '.';
constexpr int kExtensionCharacters = 3;

// The position 1..length of the first ".", 0 when there is none.
int FirstDot(const fonts::Text& path) {
  for (int i = 1; i <= path.length; ++i) {
    if (fonts::CodeAt(path, i) == kDot) return i;
  }
  return 0;
}

}  // namespace

bool HasExtension(fonts::Text& path, const fonts::Text& extension) {
  int dot = FirstDot(path);
  if (dot == 0) {
    fonts::Text suffix = fonts::MakeText(".");
    fonts::AppendText(suffix, extension);
    fonts::AppendText(path, suffix);
    dot = FirstDot(path);
    // A full text has no room for the "."; it has no extension to check.
    if (dot == 0) return false;
  }
  if (dot < path.length - kExtensionCharacters) {
    path.length = static_cast<std::uint8_t>(dot + kExtensionCharacters);
  }
  const int after = path.length - dot;
  if (after != extension.length) return false;
  return std::equal(extension.codes.begin(), extension.codes.begin() + after,
                    path.codes.begin() + dot);
}

}  // namespace dialogs
