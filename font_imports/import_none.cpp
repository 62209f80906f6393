// The build that imports nothing (the browser's): LOAD keeps its own rule for
// every name.
#include "font_imports/font_imports.h"

namespace font_imports {

ImportResult ImportFontFile(const std::string& /*path*/, const ImportOptions& /*options*/) {
  return faults::ContentFault("this build imports no fonts");
}

ImportResult ImportFontBytes(std::vector<std::uint8_t> /*bytes*/, const std::string& path,
                             const ImportOptions& options) {
  return ImportFontFile(path, options);
}

std::string SummaryLine(const ImportedFont& /*imported*/) {
  return {};
}

bool NamesImportableFont(const std::string& /*path*/) {
  return false;
}

std::string ImportedFontName(const std::string& path) {
  return path;
}

}  // namespace font_imports
