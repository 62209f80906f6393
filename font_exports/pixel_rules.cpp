#include "font_exports/pixel_rules.h"

#include <array>

namespace font_exports {

namespace {

// One more than the lowest row of the glyph that holds ink; 0 without ink.
int RowBelowInk(const fonts::Font& font, const PixelRules& rules, int code) {
  const int width = fonts::FontWidth(font);
  const auto glyph = fonts::Glyph(font, code);
  for (int y = fonts::FontHeight(font); y > 0; --y) {
    for (int x = 0; x < width; ++x) {
      if (IsInk(rules, glyph[CellIndex(x, y - 1, width)])) return y;
    }
  }
  return 0;
}

void ChooseBaseline(const fonts::Font& font, const PixelRulesAsked& asked, PixelRules& rules) {
  const int height = fonts::FontHeight(font);
  if (asked.baseline) {
    rules.baseline = *asked.baseline;
    rules.baseline_why = "given by --baseline";
    return;
  }
  std::array<int, fonts::kMaxHeight + 1> capitals_at{};
  int inked = 0;
  for (int code = 'A'; code <= 'Z'; ++code) {
    const int row = RowBelowInk(font, rules, code);
    if (row == 0) continue;
    ++capitals_at[static_cast<std::size_t>(row)];
    ++inked;
  }
  if (inked == 0) {
    rules.baseline = height;
    rules.baseline_why = "the capitals A-Z hold no ink: the cell's bottom";
    return;
  }
  int best = height;
  for (int row = height; row >= 1; --row) {
    if (capitals_at[static_cast<std::size_t>(row)] > capitals_at[static_cast<std::size_t>(best)]) {
      best = row;
    }
  }
  rules.baseline = best;
  rules.baseline_why = "below the lowest ink of " +
                       std::to_string(capitals_at[static_cast<std::size_t>(best)]) + " of the " +
                       std::to_string(inked) + " capitals A-Z with ink";
}

void ChooseBackground(const fonts::Font& font, const PixelRulesAsked& asked, PixelRules& rules) {
  switch (asked.background) {
    case BackgroundAsked::kFont:
      rules.background = fonts::BackgroundColour(font);
      rules.background_why = "the space glyph's top-left pixel";
      break;
    case BackgroundAsked::kColour:
      rules.background = asked.background_colour;
      rules.background_why = "given by --background";
      break;
    case BackgroundAsked::kNone:
      rules.background.reset();
      rules.background_why = "--background none: every pixel is ink";
      break;
  }
}

}  // namespace

PixelRules ChoosePixelRules(const fonts::Font& font, const PixelRulesAsked& asked) {
  PixelRules rules;
  ChooseBackground(font, asked, rules);  // the baseline is found from the ink
  ChooseBaseline(font, asked, rules);
  rules.ink_colours = asked.ink_colours;
  return rules;
}

InkCells GlyphInk(const fonts::Font& font, const PixelRules& rules, int code) {
  const auto glyph = fonts::Glyph(font, code);
  InkCells ink(glyph.size());
  for (std::size_t i = 0; i < glyph.size(); ++i) ink[i] = IsInk(rules, glyph[i]) ? 1 : 0;
  return ink;
}

}  // namespace font_exports
