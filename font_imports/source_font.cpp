#include "font_imports/source_font.h"

#include "fonts/text.h"

namespace font_imports {

SourceRead SourceFault(std::string fault) {
  SourceRead read;
  read.fault = std::move(fault);
  return read;
}

void AddSourceCode(SourceGlyph& glyph, Encoding encoding, std::uint32_t code) {
  if (const std::optional<int> font_code = FontCodeOf(encoding, code)) {
    glyph.font_codes.push_back(*font_code);
  } else if (IsCursorStandIn(encoding, code)) {
    glyph.stand_in_codes.push_back(fonts::kCursorCode);
  }
}

}  // namespace font_imports
