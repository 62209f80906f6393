#include "glyphkit/rule_options.h"

#include <charconv>
#include <map>

#include "glyphkit/files.h"
#include "glyphkit/name_choice.h"

namespace glyphkit {

void AddBackgroundOption(CLI::App& command, font_exports::PixelRulesAsked& asked) {
  command
      .add_option_function<std::string>(
          "--background",
          [&asked](const std::string& value) {
            if (value == "none") {
              asked.background = font_exports::BackgroundAsked::kNone;
              return;
            }
            int colour = -1;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), colour);
            if (error != std::errc() || end != value.data() + value.size() || colour < 0 ||
                colour > 255) {
              throw CLI::ValidationError("--background", "a colour 0..255 or none, not " + value);
            }
            asked.background = font_exports::BackgroundAsked::kColour;
            asked.background_colour = static_cast<std::uint8_t>(colour);
          },
          "The colour that is not ink, 0..255, or none (default: the space glyph's top-left "
          "pixel)")
      ->type_name("N|none");
}

void AddPixelRuleOptions(CLI::App& command, font_exports::PixelRulesAsked& asked) {
  command
      .add_option("--baseline", asked.baseline,
                  "Rows from the top to the baseline, 1..H (default: below the capitals' ink)")
      ->check(CLI::Range(1, fonts::kMaxHeight));
  AddBackgroundOption(command, asked);
}

namespace {

int ColourNumber(std::string_view text, const std::string& list) {
  int colour = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), colour);
  if (error != std::errc() || end != text.data() + text.size() || colour < 0 || colour > 255) {
    throw CLI::ValidationError("--ink", "colours 0..255 and ranges such as 1-7,15, not " + list);
  }
  return colour;
}

}  // namespace

void AddInkOption(CLI::App& command, font_exports::PixelRulesAsked& asked) {
  command
      .add_option_function<std::string>(
          "--ink",
          [&asked](const std::string& list) {
            std::array<bool, 256> ink{};
            std::string_view rest = list;
            while (true) {
              const std::size_t comma = rest.find(',');
              const std::string_view item = rest.substr(0, comma);
              const std::size_t dash = item.find('-');
              const int first = ColourNumber(item.substr(0, dash), list);
              const int last = dash == std::string_view::npos
                                   ? first
                                   : ColourNumber(item.substr(dash + 1), list);
              if (last < first) {
                throw CLI::ValidationError("--ink",
                                           "a range runs upwards, not " + std::string(item));
              }
              for (int colour = first; colour <= last; ++colour) {
                ink[static_cast<std::size_t>(colour)] = true;
              }
              if (comma == std::string_view::npos) break;
              rest.remove_prefix(comma + 1);
            }
            asked.ink_colours = ink;
          },
          "bdf, psf, otb: the colours that are ink, e.g. 15 or 1-7,15 (default: every colour "
          "but the background)")
      ->type_name("LIST");
}

void AddColourOption(CLI::App& command, font_exports::ColourLayers& colour) {
  const std::map<std::string, font_exports::ColourLayers> choices = {
      {"auto", font_exports::ColourLayers::kAuto},
      {"on", font_exports::ColourLayers::kOn},
      {"off", font_exports::ColourLayers::kOff}};
  command
      .add_option("--colour", colour,
                  "ttf, woff2: the glyphs' colours as layers: auto (when two or more ink "
                  "colours), on or off")
      ->transform(NameChoice(choices))
      ->type_name("auto|on|off");
}

font_exports::PixelRules RulesFor(const fonts::Font& font,
                                  const font_exports::PixelRulesAsked& asked) {
  if (asked.baseline && *asked.baseline > fonts::FontHeight(font)) {
    Fail("--baseline", std::to_string(*asked.baseline) + " is below the " +
                           std::to_string(fonts::FontHeight(font)) + " rows of the font");
  }
  return font_exports::ChoosePixelRules(font, asked);
}

}  // namespace glyphkit
