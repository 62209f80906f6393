#include <array>
#include <charconv>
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

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// "%0*X" without a formatted print, appended where the text is made: a
// font's thousands of rows made most of the export's time as formatted
// prints, and then as strings of their own.
void AppendHex(std::string& text, unsigned value, int digits) {
  std::array<char, 2 * sizeof(unsigned)> reversed{};
  std::size_t count = 0;
  do {
    reversed[count++] = kHexDigits[value & 0xFU];
    value >>= 4U;
  } while (value != 0 || static_cast<int>(count) < digits);
  while (count > 0) text += reversed[--count];
}

void AppendNumber(std::string& text, int value) {
  std::array<char, 16> digits{};
  const std::to_chars_result written =
      std::to_chars(digits.data(), digits.data() + digits.size(), value);
  text.append(digits.data(), written.ptr);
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

// The test is against the cell width: a font whose advances all agree on a smaller number still
// counts as proportional.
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

// Which of the 256 colours are ink, asked once for each.
std::array<bool, 256> InkColours(const PixelRules& rules) {
  std::array<bool, 256> ink{};
  for (std::size_t colour = 0; colour < ink.size(); ++colour) {
    ink[colour] = IsInk(rules, static_cast<std::uint8_t>(colour));
  }
  return ink;
}

// The glyph's rows as hex, one a line, the leftmost pixel of each in the high
// bit, padded to bytes.
void AppendBitmap(std::string& text, std::span<const std::uint8_t> glyph, int width, int height,
                  const std::array<bool, 256>& ink) {
  constexpr std::size_t kMaxDigits = (fonts::kMaxWidth + 7) / 8 * 2;
  std::array<char, (kMaxDigits + 1) * fonts::kMaxHeight> lines{};
  const auto row_width = static_cast<std::size_t>(width);
  const std::size_t digits = (row_width + 7) / 8 * 2;
  std::size_t at = 0;
  for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
    unsigned bits = 0;
    for (const std::uint8_t pixel : glyph.subspan(y * row_width, row_width)) {
      bits = bits << 1U | (ink[pixel] ? 1U : 0U);
    }
    bits <<= digits * 4 - row_width;
    for (std::size_t digit = digits; digit-- > 0;)
      lines[at++] = kHexDigits[bits >> (4 * digit) & 0xFU];
    lines[at++] = '\n';
  }
  text.append(lines.data(), at);
}

// The cell's size and its offset from the origin: it stands on the baseline.
std::string CellBox(const fonts::Font& font, const PixelRules& rules) {
  // The last number is the cell's bottom edge relative to the baseline: baseline 12 in a height of
  // 16 gives -4, four rows below it.
  return std::to_string(fonts::FontWidth(font)) + " " + std::to_string(fonts::FontHeight(font)) +
         " 0 " + std::to_string(rules.baseline - fonts::FontHeight(font));
}

void AppendChar(std::string& text, const fonts::Font& font, std::string_view cell_box,
                const std::array<bool, 256>& ink, int code) {
  const int height = fonts::FontHeight(font);
  const auto code_point =
      static_cast<unsigned>(fonts::GlyphCharacter(static_cast<std::uint8_t>(code)));
  const int advance = fonts::AdvanceWidth(font, code);
  // SWIDTH is the advance in thousandths of the point size.
  const int scalable = advance * 1000 * 72 / (height * kResolution);
  text += "STARTCHAR uni";
  AppendHex(text, code_point, 4);
  text += "\nENCODING ";
  AppendNumber(text, static_cast<int>(code_point));
  text += "\nSWIDTH ";
  AppendNumber(text, scalable);
  text += " 0\nDWIDTH ";
  AppendNumber(text, advance);
  text += " 0\nBBX ";
  text += cell_box;
  text += "\nBITMAP\n";
  AppendBitmap(text, fonts::Glyph(font, code), fonts::FontWidth(font), height, ink);
  text += "ENDCHAR\n";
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
  // Each glyph's lines and its rows of up to four digits, made in place.
  const std::string cell_box = CellBox(font, rules);
  const std::array<bool, 256> ink = InkColours(rules);
  text.reserve(text.size() + static_cast<std::size_t>(fonts::kCodeCount) *
                                 (96 + cell_box.size() + 5 * fonts::FontHeight(font)));
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    AppendChar(text, font, cell_box, ink, code);
  }
  text += "ENDFONT\n";
  return text;
}

}  // namespace font_exports

#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic pop
#endif
