// What glyphkit's module in the browser answers besides its command line:
// the name an import gives the font it makes, so that the pages name it by
// the rule the command line and LOAD follow.
#include <emscripten.h>

#include <string>

#include "font_imports/font_imports.h"

extern "C" {

// NAME.fon for the import of `source` (UTF-8 ending in a zero); the answer
// stays where it is until the next call.
EMSCRIPTEN_KEEPALIVE const char* GlyphkitImportedFontName(const char* source) {
  static std::string name;
  name = font_imports::ImportedFontName(source);
  return name.c_str();
}

}  // extern "C"
