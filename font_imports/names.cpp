// The names of the files an import takes, and what the imported font is
// saved as.
#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "font_imports/font_imports.h"
#include "fonts/codepage.h"

namespace font_imports {

namespace {

constexpr std::array<std::string_view, 6> kImportedExtensions = {".bdf", ".pcf", ".psf",
                                                                 ".fnt", ".ttf", ".otf"};

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// The length of the extension the name ends in (.gz with it), 0 for none.
std::size_t ImportedExtensionLength(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  std::string name = Lower(slash == std::string::npos ? path : path.substr(slash + 1));
  std::size_t gz = 0;
  if (name.ends_with(".gz")) {
    gz = 3;
    name.resize(name.size() - gz);
  }
  for (std::string_view extension : kImportedExtensions) {
    if (name.size() > extension.size() && name.ends_with(extension)) return extension.size() + gz;
  }
  return 0;
}

}  // namespace

std::string SummaryLine(const ImportedFont& imported) {
  const int found =
      fonts::kCodeCount - static_cast<int>(imported.missing.size() + imported.filled.size());
  std::string line =
      "imported " + std::to_string(found) + " of " + std::to_string(fonts::kCodeCount);
  if (!imported.by_position_why.empty()) line += " by position (" + imported.by_position_why + ")";
  const auto names = [](const std::vector<int>& codes) {
    std::string text;
    for (int code : codes) {
      if (!text.empty()) text += ' ';
      if (code == ' ') {
        text += "space";
      } else {
        text += fonts::Utf8FromCodePoint(fonts::GlyphCharacter(static_cast<std::uint8_t>(code)));
      }
    }
    return text;
  };
  if (!imported.filled.empty())
    line += "; filled from their base letters: " + names(imported.filled);
  if (!imported.missing.empty()) line += "; missing: " + names(imported.missing) + " (left empty)";
  return line;
}

bool NamesImportableFont(const std::string& path) {
  return ImportedExtensionLength(path) != 0;
}

std::string ImportedFontName(const std::string& path) {
  return path.substr(0, path.size() - ImportedExtensionLength(path)) + ".fon";
}

}  // namespace font_imports
