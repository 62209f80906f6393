#include <cctype>
#include <string>

#include "font_exports/font_exports.h"
#include "pictures/palette.h"

namespace font_exports {

namespace {

constexpr int kBytesPerLine = 12;

bool IsIdentifierChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

std::string Upper(std::string_view text) {
  std::string upper;
  for (char c : text) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// The bytes as the lines of a C initialiser, 12 to a line.
std::string ByteLines(std::span<const std::uint8_t> bytes) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string text;
  text.reserve(bytes.size() * 6 + bytes.size() / kBytesPerLine * 4 + 8);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i % kBytesPerLine == 0) text += "   ";
    text += " 0x";
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 0x0F];
    if (i + 1 < bytes.size()) text += ',';
    if (i % kBytesPerLine == kBytesPerLine - 1 || i + 1 == bytes.size()) text += '\n';
  }
  return text;
}

}  // namespace

bool IsCIdentifier(std::string_view name) {
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())) != 0) return false;
  for (char c : name) {
    if (!IsIdentifierChar(c)) return false;
  }
  return true;
}

std::string CIdentifierFrom(std::string_view file_name) {
  std::string name;
  for (char c : file_name) name += IsIdentifierChar(c) ? c : '_';
  if (!IsCIdentifier(name)) name = "font_" + name;
  return name;
}

std::string CHeaderText(const fonts::Font& font, std::string_view name,
                        const std::optional<pictures::Palette>& palette) {
  const std::string n(name);
  const std::string guard = Upper(name) + "_H";
  const std::string unused = n + "_UNUSED";
  std::string text = "/* " + n + ": a " + std::to_string(fonts::FontWidth(font)) + " x " +
                     std::to_string(fonts::FontHeight(font)) +
                     " colour bitmap font of the codes 32..169, as its font file holds it:\n"
                     "   W, H, 138 advance widths, then 138 glyphs of W x H palette indices. */\n";
  text += "#ifndef " + guard + "\n#define " + guard + "\n\n";
  text += "#define " + n + "_WIDTH " + std::to_string(fonts::FontWidth(font)) + "\n";
  text += "#define " + n + "_HEIGHT " + std::to_string(fonts::FontHeight(font)) + "\n";
  text += "#define " + n + "_SIZE " + std::to_string(font.bytes.size()) + "\n\n";
  // A file that includes the header and leaves an array unused gets no warning.
  text += "#if defined(__GNUC__)\n#define " + unused + " __attribute__((unused))\n#else\n#define " +
          unused + "\n#endif\n\n";
  text += "static const unsigned char " + n + "_font[" + n + "_SIZE] " + unused + " = {\n";
  text += ByteLines(font.bytes) + "};\n";
  if (palette) {
    text += "\n/* 256 entries of red, green, blue as the DAC takes them (port 3C9h): 0..63. */\n";
    text += "static const unsigned char " + n + "_palette[" +
            std::to_string(pictures::kPaletteBytes) + "] " + unused + " = {\n";
    text += ByteLines(pictures::DacLevels(*palette)) + "};\n";
  }
  return text + "\n#endif\n";
}

}  // namespace font_exports
