/*
 * Draws lines of codes into a new picture sized to fit them, using neither the screen nor the text
 * pen. LayOutText places each line from x = 0, LineReach turns the placements into a width, and
 * PutGlyph copies the pixels. TextLinesSize does the measuring alone, so its sums must stay the
 * same as those in DrawTextLines.
 */
#include "fonts/text_picture.h"

#include <algorithm>

#include "fonts/text.h"

namespace fonts {

namespace {

// Where the line's drawing ends on the right: the last column any glyph paints.
int LineReach(const TextLayout& layout, int width) {
  int reach = 0;
  // The reach can pass the pen's end: 8-pixel glyphs at x 0 and 3 reach 11, even if the pen stops
  // at 6. A line without glyphs reaches 0.
  for (const PlacedGlyph& glyph : layout.glyphs) reach = std::max(reach, glyph.x + width);
  return reach;
}

void PutGlyph(pictures::IndexedImage& picture, const Font& font, const PlacedGlyph& placed,
              int top) {
  const int width = FontWidth(font);
  const auto glyph = Glyph(font, placed.code);
  if (glyph.empty()) return;
  for (int y = 0; y < FontHeight(font); ++y) {
    for (int x = 0; x < width; ++x) {
      pictures::SetIndexAt(picture, placed.x + x, top + y,
                           glyph[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                 static_cast<std::size_t>(x)]);
    }
  }
}

}  // namespace

TextSize TextLinesSize(const Font& font, const std::vector<std::vector<std::uint8_t>>& lines) {
  TextSize size{0, FontHeight(font) * static_cast<int>(lines.size())};
  for (const auto& line : lines) {
    size.width = std::max(size.width, LineReach(LayOutText(font, line, 0), FontWidth(font)));
  }
  return size;
}

pictures::IndexedImage DrawTextLines(const Font& font,
                                     const std::vector<std::vector<std::uint8_t>>& lines) {
  // The layouts are kept because the picture's width must be known before the first glyph is
  // drawn.
  std::vector<TextLayout> layouts;
  int picture_width = 0;
  for (const auto& line : lines) {
    layouts.push_back(LayOutText(font, line, 0));
    picture_width = std::max(picture_width, LineReach(layouts.back(), FontWidth(font)));
  }
  const int height = FontHeight(font);
  pictures::IndexedImage picture = pictures::MakeIndexedImage(
      picture_width, height * static_cast<int>(lines.size()), BackgroundColour(font));
  for (std::size_t line = 0; line < layouts.size(); ++line) {
    for (const PlacedGlyph& glyph : layouts[line].glyphs) {
      PutGlyph(picture, font, glyph, height * static_cast<int>(line));
    }
  }
  return picture;
}

}  // namespace fonts
