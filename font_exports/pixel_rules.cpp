#include "font_exports/pixel_rules.h"

#include "fonts/baseline_rule.h"

namespace font_exports {

namespace {

void ChooseBaseline(const fonts::Font& font, const PixelRulesAsked& asked, PixelRules& rules) {
  if (asked.baseline) {
    rules.baseline = *asked.baseline;
    rules.baseline_why = "given by --baseline";
    return;
  }
  const fonts::BaselineChoice choice = fonts::DefaultBaseline(font, rules.background);
  rules.baseline = choice.baseline;
  if (choice.capitals_inked == 0) {
    rules.baseline_why = "the capitals A-Z hold no ink: the cell's bottom";
    return;
  }
  rules.baseline_why = "below the lowest ink of " + std::to_string(choice.capitals_on_it) +
                       " of the " + std::to_string(choice.capitals_inked) +
                       " capitals A-Z with ink";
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
