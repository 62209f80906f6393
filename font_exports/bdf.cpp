#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "font_exports/font_exports.h"
#include "font_exports/opentype_fonts.h"
#include "fonts/codepage.h"

// GCC 12 warns, wrongly, that the string copies inlined in this file's
// joins of a literal and a string may overlap (-Wrestrict, GCC bug 105329;
// it fires in several functions, wherever inlining puts them); later
// versions and clang do not.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

namespace font_exports {

namespace {

// The resolution the BDF claims: at 72 dots an inch a point is a pixel, so
// SIZE, POINT_SIZE and PIXEL_SIZE agree and every reader draws H pixels.
constexpr int kResolution = 72;

// "%0*X" without a formatted print: a font's thousands of rows made most of
// the export's time that way.
std::string Hex(unsigned value, int digits) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string text;
  for (; value != 0 || digits > 0; value >>= 4U, --digits) text += kDigits[value & 0xFU];
  if (text.empty()) text = "0";
  std::reverse(text.begin(), text.end());
  return text;
}

// A value as an XLFD field can hold it: dashes, wildcards, commas and quotes
// become underscores.
std::string XlfdFieldText(std::string_view name) {
  std::string family;
  for (char c : name) {
    const bool plain = static_cast<unsigned char>(c) >= 32 && c != 127 && c != '-' && c != '*' &&
                       c != '?' && c != ',' && c != '"';
    family += plain ? c : '_';
  }
  return family;
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

bool IsMonospaced(const fonts::Font& font) {
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    if (fonts::AdvanceWidth(font, code) != fonts::FontWidth(font)) return false;
  }
  return true;
}

// The mean advance in tenths of a pixel, rounded, as the XLFD counts it.
int AverageWidthTenths(const fonts::Font& font) {
  int sum = 0;
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    sum += fonts::AdvanceWidth(font, code);
  }
  return (sum * 10 + fonts::kCodeCount / 2) / fonts::kCodeCount;
}

// The XLFD's fields in their order, each with the property that repeats it.
struct XlfdField {
  std::string_view property;
  std::string value;
  bool is_string;
};

std::vector<XlfdField> XlfdFields(const fonts::Font& font, std::string_view name) {
  const int height = fonts::FontHeight(font);
  const std::string resolution = std::to_string(kResolution);
  // A character cell font: every glyph's box is the cell, its advance the
  // cell's width.
  return {{"FOUNDRY", "glyphora", true},
          {"FAMILY_NAME", std::string(name), true},
          {"WEIGHT_NAME", "Medium", true},
          {"SLANT", "R", true},
          {"SETWIDTH_NAME", "Normal", true},
          {"ADD_STYLE_NAME", "", true},
          {"PIXEL_SIZE", std::to_string(height), false},
          {"POINT_SIZE", std::to_string(height * 10), false},
          {"RESOLUTION_X", resolution, false},
          {"RESOLUTION_Y", resolution, false},
          {"SPACING", IsMonospaced(font) ? "C" : "P", true},
          {"AVERAGE_WIDTH", std::to_string(AverageWidthTenths(font)), false},
          {"CHARSET_REGISTRY", "ISO10646", true},
          {"CHARSET_ENCODING", "1", true}};
}

std::string XlfdName(const std::vector<XlfdField>& fields) {
  std::string name;
  for (const XlfdField& field : fields) name += "-" + XlfdFieldText(field.value);
  return name;
}

// One glyph row as hex, the leftmost pixel in the high bit, padded to bytes.
std::string BitmapRow(std::span<const std::uint8_t> row, const PixelRules& rules) {
  unsigned bits = 0;
  for (std::size_t x = 0; x < row.size(); ++x) {
    bits = bits << 1 | (IsInk(rules, row[x]) ? 1u : 0u);
  }
  const std::size_t bytes = (row.size() + 7) / 8;
  bits <<= bytes * 8 - row.size();
  return Hex(bits, static_cast<int>(bytes * 2));
}

// The cell's size and its offset from the origin: it stands on the baseline.
std::string CellBox(const fonts::Font& font, const PixelRules& rules) {
  return std::to_string(fonts::FontWidth(font)) + " " + std::to_string(fonts::FontHeight(font)) +
         " 0 " + std::to_string(rules.baseline - fonts::FontHeight(font));
}

std::string CharText(const fonts::Font& font, const PixelRules& rules, int code) {
  const int width = fonts::FontWidth(font);
  const int height = fonts::FontHeight(font);
  const auto code_point =
      static_cast<unsigned>(fonts::GlyphCharacter(static_cast<std::uint8_t>(code)));
  const int advance = fonts::AdvanceWidth(font, code);
  // SWIDTH is the advance in thousandths of the point size.
  const int scalable = advance * 1000 * 72 / (height * kResolution);
  std::string text = "STARTCHAR uni" + Hex(code_point, 4) + "\n";
  text += "ENCODING " + std::to_string(code_point) + "\n";
  text += "SWIDTH " + std::to_string(scalable) + " 0\n";
  text += "DWIDTH " + std::to_string(advance) + " 0\n";
  text += "BBX " + CellBox(font, rules) + "\nBITMAP\n";
  const auto glyph = fonts::Glyph(font, code);
  for (int y = 0; y < height; ++y) {
    text += BitmapRow(glyph.subspan(static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                                    static_cast<std::size_t>(width)),
                      rules) +
            "\n";
  }
  return text + "ENDCHAR\n";
}

std::string Properties(const fonts::Font& font, const PixelRules& rules,
                       const std::vector<XlfdField>& fields) {
  std::vector<std::string> lines;
  lines.reserve(fields.size() + 3);
  for (const XlfdField& field : fields) {
    lines.push_back(std::string(field.property) + " " +
                    (field.is_string ? Quoted(field.value) : field.value));
  }
  lines.push_back("FONT_ASCENT " + std::to_string(rules.baseline));
  lines.push_back("FONT_DESCENT " + std::to_string(fonts::FontHeight(font) - rules.baseline));
  lines.push_back("DEFAULT_CHAR 32");
  std::string text = "STARTPROPERTIES " + std::to_string(lines.size()) + "\n";
  for (const std::string& line : lines) text += line + "\n";
  return text + "ENDPROPERTIES\n";
}

}  // namespace

std::string BdfFamilyRefusal(std::string_view family) {
  if (std::string reason = FamilyNameRefusal(family); !reason.empty()) return reason;
  // BDF 2.1 doubles a quote inside a string, but FreeType, and so fontconfig,
  // keeps both: the family would not come back as it was.
  if (family.find('"') != std::string_view::npos) {
    return "a BDF font's family name holds no double quotes";
  }
  return {};
}

std::string BdfText(const fonts::Font& font, const PixelRules& rules, std::string_view name) {
  const std::vector<XlfdField> fields = XlfdFields(font, name);
  const std::string h = std::to_string(fonts::FontHeight(font));
  std::string text = "STARTFONT 2.1\n";
  text += "FONT " + XlfdName(fields) + "\n";
  text +=
      "SIZE " + h + " " + std::to_string(kResolution) + " " + std::to_string(kResolution) + "\n";
  text += "FONTBOUNDINGBOX " + CellBox(font, rules) + "\n";
  text += Properties(font, rules, fields);
  text += "CHARS " + std::to_string(fonts::kCodeCount) + "\n";
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    text += CharText(font, rules, code);
  }
  return text + "ENDFONT\n";
}

}  // namespace font_exports

#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic pop
#endif
