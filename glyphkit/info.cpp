// info: what a font file holds, as text for people or JSON for scripts.
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "fonts/codepage.h"
#include "glyphkit/commands.h"
#include "glyphkit/files.h"
#include "glyphkit/rule_options.h"

namespace glyphkit {

namespace {

struct FontFacts {
  int width = 0;
  int height = 0;
  std::size_t bytes = 0;
  font_exports::PixelRules rules;
  std::vector<std::pair<int, int>> other_widths;  // code, advance width (not W)
  std::array<std::size_t, 256> pixels_of_colour{};
  std::vector<int> blank_codes;  // glyphs all of the background colour
};

FontFacts GatherFacts(const fonts::Font& font, const font_exports::PixelRules& rules) {
  FontFacts facts;
  facts.rules = rules;
  facts.width = fonts::FontWidth(font);
  facts.height = fonts::FontHeight(font);
  facts.bytes = font.bytes.size();
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    const int advance = fonts::AdvanceWidth(font, code);
    if (advance != facts.width) facts.other_widths.emplace_back(code, advance);
    bool blank = true;
    for (std::uint8_t pixel : fonts::Glyph(font, code)) {
      ++facts.pixels_of_colour[pixel];
      blank = blank && !font_exports::IsInk(rules, pixel);
    }
    if (blank) facts.blank_codes.push_back(code);
  }
  return facts;
}

// The character a code's glyph is for, as the exports name it: code 127, the
// block cursor, is the full block (DEL would reach a terminal as a control).
std::string Character(int code) {
  return fonts::Utf8FromCodePoint(fonts::GlyphCharacter(static_cast<std::uint8_t>(code)));
}

// "65 'A'": a code with its character.
std::string CodeName(int code) {
  return std::to_string(code) + " '" + Character(code) + "'";
}

// A group of this many codes or fewer is listed by its characters.
constexpr std::size_t kListedCodes = 8;

// The advance widths as a short table, the most common first: "width 7: 134
// codes; width 6: ! , . :". The space is named, being invisible.
// GCC 12 warns, wrongly, that the string copies inlined here may overlap
// (-Wrestrict, GCC bug 105329); later versions and clang do not.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
std::string WidthTable(const FontFacts& facts) {
  std::map<int, std::vector<int>> codes_of_width;
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    codes_of_width[facts.width].push_back(code);
  }
  for (const auto& [code, advance] : facts.other_widths) {
    auto& usual = codes_of_width[facts.width];
    usual.erase(std::find(usual.begin(), usual.end(), code));
    codes_of_width[advance].push_back(code);
  }
  std::vector<std::pair<int, std::vector<int>>> groups;
  for (auto& [width, codes] : codes_of_width) {
    if (!codes.empty()) groups.emplace_back(width, std::move(codes));
  }
  std::stable_sort(groups.begin(), groups.end(),
                   [](const auto& a, const auto& b) { return a.second.size() > b.second.size(); });
  std::string table;
  for (const auto& [width, codes] : groups) {
    if (!table.empty()) table += "; ";
    table += "width " + std::to_string(width) + ":";
    if (codes.size() > kListedCodes) {
      table += " " + std::to_string(codes.size()) + " codes";
      continue;
    }
    for (const int code : codes)
      table += " " + (code == ' ' ? std::string("space") : Character(code));
  }
  return table;
}
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic pop
#endif

void PrintText(const std::string& path, const FontFacts& facts) {
  std::string text = "font:              " + path + "\n";
  text += "size:              " + std::to_string(facts.width) + " x " +
          std::to_string(facts.height) + ", " + std::to_string(facts.bytes) + " bytes\n";
  const font_exports::PixelRules& rules = facts.rules;
  text += "background colour: " +
          (rules.background ? std::to_string(*rules.background) : std::string("none")) + " (" +
          rules.background_why + ")\n";
  text += "baseline:          " + std::to_string(rules.baseline) + " rows from the top, " +
          std::to_string(facts.height - rules.baseline) + " below (" + rules.baseline_why + ")\n";
  text += "advance widths:    " + WidthTable(facts) + "\n";
  std::string colours;
  int colour_count = 0;
  for (int colour = 0; colour < 256; ++colour) {
    if (facts.pixels_of_colour[colour] == 0) continue;
    ++colour_count;
    colours += "  " + std::to_string(colour) + ": " +
               std::to_string(facts.pixels_of_colour[colour]) + " pixels\n";
  }
  text += "colours used:      " + std::to_string(colour_count) + "\n" + colours;
  text += "blank glyphs:      " + std::to_string(facts.blank_codes.size()) + "\n";
  for (int code : facts.blank_codes) text += "  " + CodeName(code) + "\n";
  std::fputs(text.c_str(), stdout);
}

void PrintJson(const std::string& path, const FontFacts& facts) {
  nlohmann::ordered_json json;
  json["font"] = path;
  json["width"] = facts.width;
  json["height"] = facts.height;
  json["bytes"] = facts.bytes;
  if (facts.rules.background) {
    json["background_colour"] = *facts.rules.background;
  } else {
    json["background_colour"] = nullptr;
  }
  json["background_reason"] = facts.rules.background_why;
  json["baseline"] = facts.rules.baseline;
  json["baseline_reason"] = facts.rules.baseline_why;
  json["other_advance_widths"] = nlohmann::ordered_json::array();
  for (const auto& [code, advance] : facts.other_widths) {
    json["other_advance_widths"].push_back(
        {{"code", code}, {"character", Character(code)}, {"advance_width", advance}});
  }
  json["colours"] = nlohmann::ordered_json::array();
  for (int colour = 0; colour < 256; ++colour) {
    if (facts.pixels_of_colour[colour] == 0) continue;
    json["colours"].push_back({{"colour", colour}, {"pixels", facts.pixels_of_colour[colour]}});
  }
  json["blank_codes"] = facts.blank_codes;
  // A name that is not UTF-8 is shown with replacement characters, not refused.
  const std::string dumped = json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  std::fputs((dumped + "\n").c_str(), stdout);
}

}  // namespace

void RunInfo(const InfoOptions& options) {
  const fonts::Font font = ReadFont(options.font);
  const FontFacts facts = GatherFacts(font, RulesFor(font, options.rules));
  if (options.json) {
    PrintJson(options.font, facts);
  } else {
    PrintText(options.font, facts);
  }
}

}  // namespace glyphkit
