#include "font_exports/opentype_fonts.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "font_exports/sfnt_face.h"
#include "fonts/codepage.h"

namespace font_exports {

namespace {

constexpr std::size_t kMaxFamilyCharacters = 63;

std::string GlyphName(char32_t code_point) {
  std::array<char, 16> name{};
  std::snprintf(name.data(), name.size(), "uni%04X", static_cast<unsigned>(code_point));
  return name.data();
}

// .notdef: the frame of the cell, one pixel wide.
SfntGlyph NotDefGlyph(int width, int height) {
  SfntGlyph glyph{".notdef", width, InkCells(static_cast<std::size_t>(width * height))};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
      glyph.ink[CellIndex(x, y, width)] = edge ? 1 : 0;
    }
  }
  return glyph;
}

bool IsMonospaced(const fonts::Font& font) {
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    if (fonts::AdvanceWidth(font, code) != fonts::AdvanceWidth(font, fonts::kFirstCode)) {
      return false;
    }
  }
  return true;
}

// The ink colours each code's glyph uses, in index order.
std::vector<std::uint8_t> InkColours(const fonts::Font& font, const PixelRules& rules, int code) {
  std::array<bool, 256> used{};
  for (std::uint8_t pixel : fonts::Glyph(font, code)) used[pixel] = IsInk(rules, pixel);
  std::vector<std::uint8_t> colours;
  for (std::size_t colour = 0; colour < used.size(); ++colour) {
    if (used[colour]) colours.push_back(static_cast<std::uint8_t>(colour));
  }
  return colours;
}

// .notdef, then one glyph a code, mapped from the code's character.
SfntFace PlainFace(const fonts::Font& font, const PixelRules& rules, const OpenTypeNames& names) {
  SfntFace face;
  face.width = fonts::FontWidth(font);
  face.height = fonts::FontHeight(font);
  face.baseline = rules.baseline;
  face.family = names.family;
  face.version = names.version;
  face.monospaced = IsMonospaced(font);
  face.glyphs.push_back(NotDefGlyph(face.width, face.height));
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    const char32_t code_point = fonts::CodePointFromCode(static_cast<std::uint8_t>(code));
    face.code_glyphs.push_back({code_point, static_cast<std::uint16_t>(face.glyphs.size())});
    face.glyphs.push_back(
        {GlyphName(code_point), fonts::AdvanceWidth(font, code), GlyphInk(font, rules, code)});
  }
  std::sort(face.code_glyphs.begin(), face.code_glyphs.end(),
            [](const CodeGlyph& a, const CodeGlyph& b) { return a.code_point < b.code_point; });
  return face;
}

// One layer glyph for each ink colour of each code's glyph, after the others.
void AddColourLayers(SfntFace& face, const fonts::Font& font, const PixelRules& rules) {
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    const auto base = static_cast<std::uint16_t>(code - fonts::kFirstCode + 1);
    ColourGlyph colour_glyph{base, {}};
    const auto pixels = fonts::Glyph(font, code);
    for (std::uint8_t colour : InkColours(font, rules, code)) {
      SfntGlyph layer{face.glyphs[base].name + ".c" + std::to_string(colour),
                      face.glyphs[base].advance, InkCells(pixels.size())};
      for (std::size_t i = 0; i < pixels.size(); ++i) layer.ink[i] = pixels[i] == colour ? 1 : 0;
      colour_glyph.layers.push_back({static_cast<std::uint16_t>(face.glyphs.size()), colour});
      face.glyphs.push_back(std::move(layer));
    }
    if (!colour_glyph.layers.empty()) face.colour_glyphs.push_back(std::move(colour_glyph));
  }
}

void MeasureInk(SfntFace& face) {
  face.boxes.clear();
  for (const SfntGlyph& glyph : face.glyphs) face.boxes.push_back(InkBoxOf(face, glyph));
}

// The tables of every font here but the glyphs' own.
std::vector<SfntTable> CommonTables(const SfntFace& face, int max_points, int max_contours) {
  return {{"head", HeadTable(face)},
          {"hhea", HheaTable(face)},
          {"maxp", MaxpTable(face, max_points, max_contours)},
          {"OS/2", Os2Table(face)},
          {"hmtx", HmtxTable(face)},
          {"cmap", CmapTable(face)},
          {"name", NameTable(face)},
          {"post", PostTable(face)}};
}

}  // namespace

std::string FamilyNameFault(std::string_view family) {
  if (family.empty()) return "a font's family name is not empty";
  std::size_t pos = 0;
  std::size_t characters = 0;
  while (pos < family.size()) {
    const std::size_t start = pos;
    const char32_t c = fonts::DecodeUtf8(family, pos);
    if (c == 0xFFFD && family.compare(start, pos - start, "\xEF\xBF\xBD") != 0) {
      return "a font's family name is UTF-8";
    }
    if (c < 32 || c == 127 || (c >= 0x80 && c < 0xA0)) {
      return "a font's family name holds no control characters";
    }
    ++characters;
  }
  if (characters > kMaxFamilyCharacters) {
    return "a font's family name has at most " + std::to_string(kMaxFamilyCharacters) +
           " characters";
  }
  return {};
}

bool HasColourLayers(const fonts::Font& font, const PixelRules& rules, ColourLayers colour) {
  if (colour != ColourLayers::kAuto) return colour == ColourLayers::kOn;
  std::array<bool, 256> used{};
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    for (std::uint8_t pixel : fonts::Glyph(font, code))
      used[pixel] = used[pixel] || IsInk(rules, pixel);
  }
  return std::count(used.begin(), used.end(), true) >= 2;
}

Bytes TrueTypeBytes(const fonts::Font& font, const PixelRules& rules, const OpenTypeNames& names,
                    ColourLayers colour, const pictures::Palette& palette) {
  SfntFace face = PlainFace(font, rules, names);
  const bool layers = HasColourLayers(font, rules, colour);
  if (layers) AddColourLayers(face, font, rules);
  MeasureInk(face);
  const GlyphOutlines outlines = GlyfTables(face);
  std::vector<SfntTable> tables = CommonTables(face, outlines.max_points, outlines.max_contours);
  tables.push_back({"glyf", outlines.glyf});
  tables.push_back({"loca", outlines.loca});
  tables.push_back({"gasp", GaspTable()});
  if (layers) {
    tables.push_back({"COLR", ColrTable(face)});
    tables.push_back({"CPAL", CpalTable(pictures::ShownColours(palette))});
  }
  return SfntFile(std::move(tables));
}

Bytes OpenTypeBitmapBytes(const fonts::Font& font, const PixelRules& rules,
                          const OpenTypeNames& names) {
  SfntFace face = PlainFace(font, rules, names);
  MeasureInk(face);
  BitmapTables strike = BitmapStrike(face);
  std::vector<SfntTable> tables = CommonTables(face, 0, 0);
  // No outlines, but the empty glyf and loca that say so: validators ask for
  // a glyph table, and every glyph of it is empty.
  tables.push_back({"glyf", {}});
  tables.push_back({"loca", Bytes(4 * (face.glyphs.size() + 1))});
  tables.push_back({"EBDT", std::move(strike.ebdt)});
  tables.push_back({"EBLC", std::move(strike.eblc)});
  return SfntFile(std::move(tables));
}

}  // namespace font_exports
