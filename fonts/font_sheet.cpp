/*
 * Converts between a font and a picture with one cell for each code. Both directions place cells
 * with CellLeft and CellTop and walk the pixels row by row, the order a glyph is stored in, so
 * slicing a drawn sheet with the same cell size gives the pixels back.
 */
#include "fonts/font_sheet.h"

namespace fonts {

bool SheetHoldsGrid(const pictures::IndexedImage& sheet, int width, int height) {
  return sheet.width >= kSheetColumns * width && sheet.height >= kSheetRows * height;
}

// Expects a sheet for which SheetHoldsGrid is true at this size.
Font SliceSheet(const pictures::IndexedImage& sheet, int width, int height) {
  Font font = MakeFont(width, height);
  for (int code = kFirstCode; code <= kLastCode; ++code) {
    // A sheet carries no advance widths, so the cell width is used.
    SetAdvanceWidth(font, code, static_cast<std::uint8_t>(width));
    auto glyph = Glyph(font, code).begin();
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        *glyph++ = pictures::IndexAt(sheet, CellLeft(code, width) + x, CellTop(code, height) + y);
      }
    }
  }
  return font;
}

pictures::IndexedImage DrawSheet(const Font& font, int sheet_width, int sheet_height) {
  const int width = FontWidth(font);
  const int height = FontHeight(font);
  // The background fills what the cells do not cover and the cells of glyphs that are skipped.
  pictures::IndexedImage sheet =
      pictures::MakeIndexedImage(sheet_width, sheet_height, BackgroundColour(font));
  for (int code = kFirstCode; code <= kLastCode; ++code) {
    const auto pixels = Glyph(font, code);
    if (pixels.empty()) continue;  // a record too short to hold it
    auto glyph = pixels.begin();
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        pictures::SetIndexAt(sheet, CellLeft(code, width) + x, CellTop(code, height) + y, *glyph++);
      }
    }
  }
  return sheet;
}

}  // namespace fonts
