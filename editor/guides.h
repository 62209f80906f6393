// The guides over the editing grid: the baseline (the rule the exports use),
// the current character's advance width and the box of its ink. They are
// drawn over the zoomed glyph and taken away by drawing it again; the font is
// never touched. Off at start.
#pragma once

#include <cstdint>

namespace editor {

// Shows the guides, or takes them away: the grid area as the grid alone
// draws it. The pointer is hidden meanwhile.
void ToggleGuides();
// Draws the guides over the zoomed glyph, if they are shown; the pointer is
// the caller's. The zoomed glyph's drawing calls it.
void DrawGuidesIfShown();

// The colours of the guides, from the palette in use: its darkest and its
// lightest entries, and the entries nearest to red and to sky blue. Each
// guide is dashed in a colour and the darkest one, so that it shows on any
// colour: the baseline red, the advance blue, the ink box light.
struct GuideColours {
  std::uint8_t dark = 0;
  std::uint8_t light = 0;
  std::uint8_t baseline = 0;
  std::uint8_t advance = 0;
};
GuideColours ChooseGuideColours();

}  // namespace editor
