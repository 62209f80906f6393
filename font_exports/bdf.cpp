#include <cstdio>
#include <span>
#include <string>

#include "font_exports/font_exports.h"
#include "fonts/codepage.h"

namespace font_exports {

namespace {

// The resolution the BDF claims: at 75 dots an inch, pixels and points are
// near enough for tools that want a point size.
constexpr int kResolution = 75;

std::string Hex(unsigned value, int digits) {
  std::array<char, 16> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%0*X", digits, value);
  return buffer.data();
}

// A family name that an XLFD field can hold: no dashes, wildcards, commas,
// quotes or control characters.
std::string XlfdFamily(std::string_view name) {
  std::string family;
  for (char c : name) {
    const bool plain = static_cast<unsigned char>(c) > 32 && c != 127 && c != '-' && c != '*' &&
                       c != '?' && c != ',' && c != '"';
    family += plain ? c : '_';
  }
  return family.empty() ? "glyphora" : family;
}

bool IsMonospaced(const fonts::Font& font) {
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    if (fonts::AdvanceWidth(font, code) != fonts::FontWidth(font)) return false;
  }
  return true;
}

int AverageWidthTenths(const fonts::Font& font) {
  int sum = 0;
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    sum += fonts::AdvanceWidth(font, code);
  }
  return sum * 10 / fonts::kCodeCount;
}

std::string XlfdName(const fonts::Font& font, std::string_view name) {
  const std::string h = std::to_string(fonts::FontHeight(font));
  const std::string resolution = std::to_string(kResolution);
  return "-glyphora-" + XlfdFamily(name) + "-medium-r-normal--" + h + "-" +
         std::to_string(fonts::FontHeight(font) * 10) + "-" + resolution + "-" + resolution + "-" +
         (IsMonospaced(font) ? "c" : "p") + "-" + std::to_string(AverageWidthTenths(font)) +
         "-ISO10646-1";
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
      static_cast<unsigned>(fonts::CodePointFromCode(static_cast<std::uint8_t>(code)));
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

}  // namespace

std::string BdfText(const fonts::Font& font, const PixelRules& rules, std::string_view name) {
  const std::string h = std::to_string(fonts::FontHeight(font));
  std::string text = "STARTFONT 2.1\n";
  text += "FONT " + XlfdName(font, name) + "\n";
  text +=
      "SIZE " + h + " " + std::to_string(kResolution) + " " + std::to_string(kResolution) + "\n";
  text += "FONTBOUNDINGBOX " + CellBox(font, rules) + "\n";
  text += "STARTPROPERTIES 5\n";
  text += "FONT_ASCENT " + std::to_string(rules.baseline) + "\nFONT_DESCENT " +
          std::to_string(fonts::FontHeight(font) - rules.baseline) + "\nDEFAULT_CHAR 32\n";
  text += "CHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\nENDPROPERTIES\n";
  text += "CHARS " + std::to_string(fonts::kCodeCount) + "\n";
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    text += CharText(font, rules, code);
  }
  return text + "ENDFONT\n";
}

}  // namespace font_exports
