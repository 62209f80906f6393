// The interface font: the glyph art of interface_font.txt, embedded at build
// time, shaded and laid out as an ordinary 7 x 11 Font.
#include <algorithm>
#include <string_view>

#include "editor/resources/font_art.h"
#include "editor/resources/font_shading.h"
#include "editor/resources/resources.h"

namespace editor {
namespace {

constexpr std::string_view kInterfaceFontArt =
#include "interface_font_art.inc"
    ;

constexpr std::uint8_t kInterfaceAdvanceWidth = 7;

fonts::Font BuildInterfaceFont() {
  const FontArt art = ReadFontArt(kInterfaceFontArt);
  fonts::Font font = fonts::MakeFont(kArtWidth, kArtHeight);
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    fonts::SetAdvanceWidth(font, code, kInterfaceAdvanceWidth);
    const auto shaded = ShadeGlyph(art.ink[code - fonts::kFirstCode]);
    std::copy(shaded.begin(), shaded.end(), fonts::Glyph(font, code).begin());
  }
  return font;
}

}  // namespace

std::string_view InterfaceFontArt() {
  return kInterfaceFontArt;
}

const fonts::Font& InterfaceFont() {
  static const fonts::Font font = BuildInterfaceFont();
  return font;
}

}  // namespace editor
