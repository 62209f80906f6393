#include "editor/guides.h"

#include <algorithm>
#include <optional>

#include "editor/layout.h"
#include "editor/panels.h"
#include "editor/size_areas.h"
#include "editor/state.h"
#include "fonts/baseline_rule.h"
#include "fonts/font.h"
#include "platform/pc.h"
#include "screen/framebuffer.h"
#include "screen/input.h"

namespace editor {

namespace {

// Long dashes for the baseline and the advance, single dots for the ink box,
// so that the lines can be told apart where they meet.
constexpr int kLineDash = 2;
constexpr int kBoxDash = 1;

struct CellBox {
  int left = 0, top = 0, right = 0, bottom = 0;  // columns and rows, inclusive
};

// Perceived lightness of an entry, in the weights of Rec. 601.
int Lightness(const pictures::Palette& palette, int index) {
  const auto at = [&](int component) {
    return static_cast<int>(
        palette[3 * static_cast<std::size_t>(index) + static_cast<std::size_t>(component)]);
  };
  return 299 * at(0) + 587 * at(1) + 114 * at(2);
}

// A guide's two colours: its own, and the darkest.
struct Dash {
  std::uint8_t colour;
  std::uint8_t dark;
  int length;
};

std::uint8_t DashColour(int step, const Dash& dash) {
  return (step / dash.length) % 2 == 0 ? dash.colour : dash.dark;
}

void DashedRow(int x1, int x2, int y, const Dash& dash) {
  for (int x = x1; x <= x2; ++x) screen::PutPixel(x, y, DashColour(x - x1, dash));
}

void DashedColumn(int x, int y1, int y2, const Dash& dash) {
  for (int y = y1; y <= y2; ++y) screen::PutPixel(x, y, DashColour(y - y1, dash));
}

// The entry nearest to a colour, by the squared distance of the components.
std::uint8_t NearestEntry(const pictures::Palette& palette, int red, int green, int blue) {
  int best = 0;
  long best_distance = -1;
  for (int i = 0; i < static_cast<int>(pictures::kMaxColours); ++i) {
    const auto at = [&](int component) {
      return static_cast<long>(
          palette[3 * static_cast<std::size_t>(i) + static_cast<std::size_t>(component)]);
    };
    const long distance = (at(0) - red) * (at(0) - red) + (at(1) - green) * (at(1) - green) +
                          (at(2) - blue) * (at(2) - blue);
    if (best_distance < 0 || distance < best_distance) {
      best = i;
      best_distance = distance;
    }
  }
  return static_cast<std::uint8_t>(best);
}

// The cells of the current glyph that hold ink (not the font background).
std::optional<CellBox> InkBox() {
  const fonts::Font& font = Editor().edited_font;
  const int width = fonts::FontWidth(font), height = fonts::FontHeight(font);
  const auto glyph = fonts::Glyph(font, Editor().current_character);
  const std::uint8_t background = fonts::BackgroundColour(font);
  std::optional<CellBox> box;
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      const std::size_t index = static_cast<std::size_t>(r) * static_cast<std::size_t>(width) +
                                static_cast<std::size_t>(c);
      if (index >= glyph.size() || glyph[index] == background) continue;
      if (!box) box = CellBox{c, r, c, r};
      box = CellBox{std::min(box->left, c), std::min(box->top, r), std::max(box->right, c),
                    std::max(box->bottom, r)};
    }
  }
  return box;
}

// Everything right of the grid's frame and its ticks, where an advance
// wider than the glyph drew its line.
void ClearRightOfGrid() {
  const int left = kCellSize * fonts::CurrentWidth() + kGridLeft + 2;
  if (left > kGridArea.right) return;
  screen::FillRect(kGridArea.right - left + 1, RectHeight(kGridArea), left, kGridArea.top,
                   kScreenBackground);
}

void DrawGuides() {
  const fonts::Font& font = Editor().edited_font;
  const GuideColours colours = ChooseGuideColours();
  const int width = fonts::FontWidth(font), height = fonts::FontHeight(font);
  const int right = kGridLeft + kCellSize * width - 1;
  const int bottom = kGridTop + kCellSize * height - 1;
  ClearRightOfGrid();
  if (const auto box = InkBox()) {
    const int x1 = kGridLeft + kCellSize * box->left, x2 = kGridLeft + kCellSize * box->right + 4;
    const int y1 = kGridTop + kCellSize * box->top, y2 = kGridTop + kCellSize * box->bottom + 4;
    const Dash dash{colours.light, colours.dark, kBoxDash};
    DashedRow(x1, x2, y1, dash);
    DashedRow(x1, x2, y2, dash);
    DashedColumn(x1, y1, y2, dash);
    DashedColumn(x2, y1, y2, dash);
  }
  // The baseline lies under its row: on the top pixels of the row below it,
  // or on the frame's bottom when it is the cell's bottom.
  const int baseline = fonts::DefaultBaseline(font, fonts::BackgroundColour(font)).baseline;
  DashedRow(kGridLeft, right, kGridTop + kCellSize * baseline,
            Dash{colours.baseline, colours.dark, kLineDash});
  // The advance's line is where the pen goes next, right of its last column;
  // one wider than the glyph is drawn beside the grid, as far as it reaches.
  const int advance = fonts::AdvanceWidth(font, Editor().current_character);
  const int advance_x = std::min(kGridLeft + kCellSize * advance, kGridArea.right);
  DashedColumn(advance_x, kGridTop, bottom, Dash{colours.advance, colours.dark, kLineDash});
}

}  // namespace

GuideColours ChooseGuideColours() {
  const pictures::Palette& palette = Editor().palette;
  GuideColours colours;
  for (int i = 0; i < static_cast<int>(pictures::kMaxColours); ++i) {
    const auto index = static_cast<std::uint8_t>(i);
    if (Lightness(palette, i) < Lightness(palette, colours.dark)) colours.dark = index;
    if (Lightness(palette, i) > Lightness(palette, colours.light)) colours.light = index;
  }
  colours.baseline = NearestEntry(palette, 255, 0, 0);
  colours.advance = NearestEntry(palette, 0, 160, 255);
  return colours;
}

void DrawGuidesIfShown() {
  if (Editor().guides_shown) DrawGuides();
}

void ToggleGuides() {
  EditorState& state = Editor();
  state.guides_shown = !state.guides_shown;
  pc::KeepGuidesShown(state.guides_shown);
  screen::MouseHide();
  if (!state.guides_shown) {
    screen::FillRect(RectWidth(kGridArea), RectHeight(kGridArea), kGridArea.left, kGridArea.top,
                     kScreenBackground);
  }
  DrawZoomedGlyph(state.current_character);
  screen::MouseShow();
}

}  // namespace editor
