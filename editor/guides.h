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

// The two palette entries that stand furthest apart in lightness (the
// darkest, then the lightest): a line dashed in both shows on any colour.
struct GuideColours {
  std::uint8_t dark = 0;
  std::uint8_t light = 0;
};
GuideColours ChooseGuideColours();

}  // namespace editor
