#include "font_exports/opentype_fonts.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <utility>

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

bool IsMonospaced(const SfntFace& face) {
  for (const CodeGlyph& mapped : face.code_glyphs) {
    if (face.glyphs[mapped.glyph].advance != face.glyphs[face.code_glyphs.front().glyph].advance) {
      return false;
    }
  }
  return true;
}

// A code's glyph, read once from the font: its colours and its ink.
SfntGlyph CodeGlyphOf(const fonts::Font& font, const PixelRules& rules, int code,
                      char32_t code_point) {
  const auto pixels = fonts::Glyph(font, code);
  SfntGlyph glyph{GlyphName(code_point), fonts::AdvanceWidth(font, code), InkCells(pixels.size()),
                  std::vector<std::uint8_t>(pixels.begin(), pixels.end())};
  for (std::size_t i = 0; i < pixels.size(); ++i) glyph.ink[i] = IsInk(rules, pixels[i]) ? 1 : 0;
  return glyph;
}

// .notdef, then one glyph a code, mapped from the code's character. The
// block cursor, code 127, is mapped from DEL too, as programs that draw the
// font's codes as they are reach it.
SfntFace PlainFace(const fonts::Font& font, const PixelRules& rules, const OpenTypeNames& names) {
  SfntFace face;
  face.width = fonts::FontWidth(font);
  face.height = fonts::FontHeight(font);
  face.baseline = rules.baseline;
  face.family = names.family;
  face.version = names.version;
  face.glyphs.push_back(NotDefGlyph(face.width, face.height));
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    const char32_t code_point = fonts::GlyphCharacter(byte);
    const auto glyph = static_cast<std::uint16_t>(face.glyphs.size());
    face.code_glyphs.push_back({code_point, glyph});
    if (code_point != fonts::CodePointFromCode(byte)) {
      face.code_glyphs.push_back({fonts::CodePointFromCode(byte), glyph});
    }
    face.glyphs.push_back(CodeGlyphOf(font, rules, code, code_point));
  }
  std::sort(face.code_glyphs.begin(), face.code_glyphs.end(),
            [](const CodeGlyph& a, const CodeGlyph& b) { return a.code_point < b.code_point; });
  face.monospaced = IsMonospaced(face);
  return face;
}

// Which palette indices the glyph's ink is painted in.
std::array<bool, 256> InkColours(const SfntGlyph& glyph) {
  std::array<bool, 256> used{};
  for (std::size_t i = 0; i < glyph.colours.size(); ++i) {
    if (glyph.ink[i] != 0) used[glyph.colours[i]] = true;
  }
  return used;
}

std::array<bool, 256> FaceInkColours(const SfntFace& face) {
  std::array<bool, 256> used{};
  for (const SfntGlyph& glyph : face.glyphs) {
    const std::array<bool, 256> own = InkColours(glyph);
    for (std::size_t colour = 0; colour < used.size(); ++colour) used[colour] |= own[colour];
  }
  return used;
}

bool HasColourLayers(const SfntFace& face, ColourLayers colour) {
  if (colour != ColourLayers::kAuto) return colour == ColourLayers::kOn;
  const std::array<bool, 256> used = FaceInkColours(face);
  return std::count(used.begin(), used.end(), true) >= 2;
}

// The palette entries: the colours some layer paints, in index order; and
// each colour's entry.
std::array<std::uint16_t, 256> ChoosePaletteEntries(SfntFace& face) {
  const std::array<bool, 256> used = FaceInkColours(face);
  std::array<std::uint16_t, 256> entry_of{};
  for (std::size_t colour = 0; colour < used.size(); ++colour) {
    if (!used[colour]) continue;
    entry_of[colour] = static_cast<std::uint16_t>(face.palette_entries.size());
    face.palette_entries.push_back(static_cast<std::uint8_t>(colour));
  }
  return entry_of;
}

// One layer glyph for each ink colour of each code's glyph, after the
// others; a layer of the same ink and advance as one made before is that one.
void AddColourLayers(SfntFace& face) {
  const std::array<std::uint16_t, 256> entry_of = ChoosePaletteEntries(face);
  std::map<std::pair<int, InkCells>, std::uint16_t> made;
  const std::size_t code_glyphs = face.glyphs.size();
  for (std::size_t base = 1; base < code_glyphs; ++base) {
    ColourGlyph colour_glyph{static_cast<std::uint16_t>(base), {}};
    const std::array<bool, 256> used = InkColours(face.glyphs[base]);
    for (std::size_t colour = 0; colour < used.size(); ++colour) {
      if (!used[colour]) continue;
      const SfntGlyph& glyph = face.glyphs[base];
      InkCells ink(glyph.colours.size());
      for (std::size_t i = 0; i < ink.size(); ++i) {
        ink[i] = glyph.ink[i] != 0 && glyph.colours[i] == colour ? 1 : 0;
      }
      const auto [at, is_new] =
          made.try_emplace({glyph.advance, ink}, static_cast<std::uint16_t>(face.glyphs.size()));
      if (is_new) {
        face.glyphs.push_back(
            {glyph.name + ".c" + std::to_string(colour), glyph.advance, std::move(ink), {}});
      }
      colour_glyph.layers.push_back({at->second, entry_of[colour]});
    }
    if (!colour_glyph.layers.empty()) face.colour_glyphs.push_back(std::move(colour_glyph));
  }
}

void MeasureInk(SfntFace& face) {
  face.boxes.clear();
  for (const SfntGlyph& glyph : face.glyphs) face.boxes.push_back(InkBoxOf(face, glyph));
}

// The tables of every font here: glyf and loca too.
std::vector<SfntTable> CommonTables(const SfntFace& face, GlyphOutlines outlines,
                                    GlyphNames names) {
  return {{"head", HeadTable(face, outlines.short_offsets)},
          {"hhea", HheaTable(face)},
          {"maxp", MaxpTable(face, outlines.max_points, outlines.max_contours)},
          {"OS/2", Os2Table(face)},
          {"hmtx", HmtxTable(face)},
          {"cmap", CmapTable(face)},
          {"name", NameTable(face)},
          {"post", PostTable(face, names)},
          {"glyf", std::move(outlines.glyf)},
          {"loca", std::move(outlines.loca)}};
}

}  // namespace

std::string FamilyNameRefusal(std::string_view family) {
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

Bytes TrueTypeBytes(const fonts::Font& font, const PixelRules& rules, const OpenTypeNames& names,
                    ColourLayers colour, const pictures::Palette& palette) {
  SfntFace face = PlainFace(font, rules, names);
  const bool layers = HasColourLayers(face, colour);
  if (layers) AddColourLayers(face);
  MeasureInk(face);
  std::vector<SfntTable> tables = CommonTables(face, GlyfTables(face), GlyphNames::kNamed);
  tables.push_back({"gasp", GaspTable()});
  if (layers) {
    tables.push_back({"COLR", ColrTable(face)});
    tables.push_back({"CPAL", CpalTable(face, pictures::ShownColours(palette))});
  }
  return SfntFile(std::move(tables));
}

Bytes OpenTypeBitmapBytes(const fonts::Font& font, const PixelRules& rules,
                          const OpenTypeNames& names) {
  SfntFace face = PlainFace(font, rules, names);
  MeasureInk(face);
  BitmapTables strike = BitmapStrike(face);
  // No outlines, but the empty glyf and loca that say so: validators ask for
  // a glyph table, and every glyph of it is empty. Its readers find glyphs by
  // code, never by name: post names none, as X.org's fonttosfnt leaves them.
  std::vector<SfntTable> tables = CommonTables(face, NoOutlines(face), GlyphNames::kNone);
  tables.push_back({"EBDT", std::move(strike.ebdt)});
  tables.push_back({"EBLC", std::move(strike.eblc)});
  return SfntFile(std::move(tables));
}

}  // namespace font_exports
