#include "editor/press_regions.h"

#include "editor/state.h"

namespace editor {

// The size is read from the edited font itself, so a font that changed size
// is answered at its new size whichever font is current.
bool InGridPressRegion(std::uint16_t x, std::uint16_t y) {
  const fonts::Font& font = Editor().edited_font;
  return InPressRect(GridPressRect(fonts::FontWidth(font), fonts::FontHeight(font)), x, y);
}

}  // namespace editor
