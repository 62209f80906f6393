// The cell: W is the widest bitmap among the glyphs taken, from the leftmost
// column any of them reaches; H the ascent and descent, widened where a
// bitmap reaches above or below them, so that no ink is lost. Each glyph sits
// on the common baseline at its own offset from the pen. The advance does not
// widen the cell: a font's advance is its own, up to 15 whatever its width, so
// a font whose advances pass its width comes back as it was.
#include "font_imports/fit.h"

#include <algorithm>

#include "fonts/czech_letters.h"
#include "fonts/font.h"

namespace font_imports {

namespace {

struct Box {
  int left = 0;    // columns left of the pen (0 or negative)
  int right = 1;   // columns right of the pen
  int top = 0;     // rows above the baseline
  int bottom = 0;  // rows below it
  int Width() const { return right - left; }
  int Height() const { return std::max(1, top + bottom); }
};

void Claim(std::vector<const SourceGlyph*>& by_code, const SourceGlyph& glyph, int code) {
  if (code < fonts::kFirstCode || code > fonts::kLastCode) return;
  if (by_code[static_cast<std::size_t>(code)] == nullptr)
    by_code[static_cast<std::size_t>(code)] = &glyph;
}

// The glyph for each code 32..169: the first that names it, a stand-in only
// where none does.
std::vector<const SourceGlyph*> GlyphsByCode(const SourceFont& source) {
  std::vector<const SourceGlyph*> by_code(fonts::kLastCode + 1, nullptr);
  for (const SourceGlyph& glyph : source.glyphs) {
    for (int code : glyph.font_codes) Claim(by_code, glyph, code);
  }
  for (const SourceGlyph& glyph : source.glyphs) {
    for (int code : glyph.stand_in_codes) Claim(by_code, glyph, code);
  }
  return by_code;
}

Box CommonBox(const SourceFont& source, const std::vector<const SourceGlyph*>& by_code) {
  Box box;
  box.top = std::max(0, source.ascent);
  box.bottom = std::max(0, source.descent);
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    const SourceGlyph* glyph = by_code[static_cast<std::size_t>(code)];
    if (glyph == nullptr) continue;
    if (glyph->width == 0 || glyph->height == 0) continue;
    box.left = std::min(box.left, glyph->left);
    box.right = std::max(box.right, glyph->left + glyph->width);
    box.top = std::max(box.top, glyph->top);
    box.bottom = std::max(box.bottom, glyph->height - glyph->top);
  }
  return box;
}

// The box widened to the source's own cell, where it has one and the box
// then still fits the font.
Box WithFrame(const Box& box, const std::optional<CellFrame>& frame) {
  if (!frame) return box;
  Box framed = box;
  framed.left = std::min(box.left, frame->left);
  framed.right = std::max(box.right, frame->right);
  framed.top = std::max(box.top, frame->top);
  framed.bottom = std::max(box.bottom, frame->bottom);
  return fonts::IsFontSize(framed.Width(), framed.Height()) ? framed : box;
}

// Draws the glyph into its cell; what falls outside (a crop) is cut off. The
// cell holds the background already, and a clear pixel gives it again: every
// pixel is written, without a branch to mispredict on each.
void PlaceGlyph(const SourceGlyph& glyph, const Box& box, int width, int height, bool coloured,
                std::uint8_t ink, std::uint8_t background, std::span<std::uint8_t> cell) {
  const int column0 = glyph.left - box.left;
  const int row0 = box.top - glyph.top;
  // The glyph's columns and rows that fall inside the cell.
  const int x_from = std::max(0, -column0);
  const int x_to = std::min(glyph.width, width - column0);
  const int y_from = std::max(0, -row0);
  const int y_to = std::min(glyph.height, height - row0);
  if (x_from >= x_to) return;
  const auto columns = static_cast<std::size_t>(x_to - x_from);
  for (int y = y_from; y < y_to; ++y) {
    const std::span<const std::uint16_t> from =
        std::span(glyph.pixels)
            .subspan(static_cast<std::size_t>(y) * static_cast<std::size_t>(glyph.width) +
                         static_cast<std::size_t>(x_from),
                     columns);
    const std::span<std::uint8_t> to =
        cell.subspan(static_cast<std::size_t>(row0 + y) * static_cast<std::size_t>(width) +
                         static_cast<std::size_t>(column0 + x_from),
                     columns);
    for (std::size_t x = 0; x < columns; ++x) {
      // A coloured pixel is its colour's index plus one.
      const std::uint8_t colour = coloured ? static_cast<std::uint8_t>(from[x] - 1) : ink;
      to[x] = from[x] == kClear ? background : colour;
    }
  }
}

// Whether every offset and size the source gives lies within reach, so that
// the box's sums cannot overflow.
bool MetricsInRange(const SourceFont& source) {
  constexpr int kReach = 1 << 20;
  const auto within = [](int value) { return value >= -kReach && value <= kReach; };
  if (!within(source.ascent) || !within(source.descent)) return false;
  return std::all_of(source.glyphs.begin(), source.glyphs.end(), [&](const SourceGlyph& glyph) {
    return within(glyph.left) && within(glyph.top) && within(glyph.advance) && glyph.width >= 0 &&
           glyph.width <= kMaxGlyphSide && glyph.height >= 0 && glyph.height <= kMaxGlyphSide &&
           glyph.pixels.size() ==
               static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height);
  });
}

std::string SizeText(int width, int height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

// What takes a font too large for the cell: only what works for this font.
std::string SizeAdvice(const SourceFont& source) {
  if (source.scalable) return "a smaller --size draws it smaller";
  if (source.fitting_strikes.empty()) return {};
  std::string sizes;
  for (std::size_t i = 0; i < source.fitting_strikes.size(); ++i) {
    if (i > 0) sizes += i + 1 == source.fitting_strikes.size() ? " or " : ", ";
    sizes += std::to_string(source.fitting_strikes[i]);
  }
  return "--size " + sizes + " takes a strike that fits";
}

std::string TooLargeRefusal(const SourceFont& source, const Box& box, bool for_editor) {
  const std::string size_advice = SizeAdvice(source);
  const std::string crop = "--crop cuts it to 14 x 17 from the top left";
  std::string advice = size_advice.empty() ? crop : size_advice + ", or " + crop;
  if (for_editor) advice = "the editor cannot cut or shrink it: glyphkit import with " + advice;
  return "its glyphs need a cell of " + SizeText(box.Width(), box.Height()) +
         " pixels, larger than 14 x 17; " + advice;
}

}  // namespace

ImportResult RefusedImport(std::string why) {
  return faults::ContentFault(std::move(why));
}

ImportResult FitSourceFont(const SourceFont& source, const ImportOptions& options) {
  ImportedFont imported;
  imported.kind = source.kind;
  imported.coloured = source.coloured;
  imported.warnings = source.warnings;
  imported.pages = source.pages;
  imported.by_position_why = source.by_position_why;
  if (options.size_px && !source.sized) {
    imported.warnings.push_back("--size " + std::to_string(*options.size_px) + " is ignored: a " +
                                source.kind + " font has one size");
  }
  if (!MetricsInRange(source)) {
    return RefusedImport("its glyphs are placed more than a million pixels away");
  }
  const auto by_code = GlyphsByCode(source);
  if (std::none_of(by_code.begin(), by_code.end(),
                   [](const SourceGlyph* g) { return g != nullptr; })) {
    return RefusedImport("it has none of the font's characters (ASCII and the Czech letters)");
  }
  const Box box = WithFrame(CommonBox(source, by_code), source.frame);
  int width = box.Width();
  int height = box.Height();
  if (!fonts::IsFontSize(width, height)) {
    if (!options.crop) {
      ImportResult refused = RefusedImport(TooLargeRefusal(source, box, options.advice_for_editor));
      refused.value.too_large = true;
      return refused;
    }
    imported.warnings.push_back(
        "cut from " + SizeText(width, height) + " to " +
        SizeText(std::min(width, fonts::kMaxWidth), std::min(height, fonts::kMaxHeight)) +
        " from the top left");
    width = std::min(width, fonts::kMaxWidth);
    height = std::min(height, fonts::kMaxHeight);
  }
  const std::uint8_t background =
      options.background.value_or(source.background.value_or(kDefaultBackground));
  imported.font = fonts::MakeFont(width, height);
  std::vector<std::string> clamped;
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    const auto cell = fonts::Glyph(imported.font, code);
    std::fill(cell.begin(), cell.end(), background);
    const SourceGlyph* glyph = by_code[static_cast<std::size_t>(code)];
    if (glyph == nullptr) {
      imported.missing.push_back(code);
      fonts::SetAdvanceWidth(imported.font, code, static_cast<std::uint8_t>(width));
      continue;
    }
    PlaceGlyph(*glyph, box, width, height, source.coloured, options.ink, background, cell);
    const int advance = std::clamp(glyph->advance, fonts::kMinAdvance, fonts::kMaxAdvance);
    if (advance != glyph->advance) clamped.push_back(std::to_string(code));
    fonts::SetAdvanceWidth(imported.font, code, static_cast<std::uint8_t>(advance));
  }
  if (!clamped.empty()) {
    imported.warnings.push_back(std::to_string(clamped.size()) + " advance widths outside " +
                                std::to_string(fonts::kMinAdvance) + ".." +
                                std::to_string(fonts::kMaxAdvance) + " were clamped to it");
  }
  if (options.fill_czech) {
    std::vector<int> still_missing;
    for (int code : imported.missing) {
      const int base = fonts::CzechBaseLetter(code);
      if (base != 0 && by_code[static_cast<std::size_t>(base)] != nullptr) {
        fonts::CopyCzechBaseLetter(imported.font, code);
        imported.filled.push_back(code);
      } else {
        still_missing.push_back(code);
      }
    }
    imported.missing = std::move(still_missing);
  }
  return {std::move(imported), std::nullopt};
}

}  // namespace font_imports
