#include <string>

#include "font_exports/font_exports.h"
#include "fonts/codepage.h"
#include "fonts/font_sheet.h"

namespace font_exports {

namespace {

// A quoted value of the text form: readers take it up to the next quote, and
// some split a line at '=' and at line breaks.
std::string QuotedValueRefusal(std::string_view value, const std::string& what) {
  for (char c : value) {
    if (c == '"' || c == '=') return "a BMFont " + what + " holds no " + c;
    if (static_cast<unsigned char>(c) < 32 || c == 127) {
      return "a BMFont " + what + " holds no control characters";
    }
  }
  return {};
}

}  // namespace

std::string BmFontFaceRefusal(std::string_view face) {
  return QuotedValueRefusal(face, "face name");
}

std::string BmFontPageRefusal(std::string_view page_file) {
  return QuotedValueRefusal(page_file, "page file name");
}

std::string BmFontText(const fonts::Font& font, const PixelRules& rules, std::string_view face,
                       std::string_view page_file) {
  const int width = fonts::FontWidth(font);
  const int height = fonts::FontHeight(font);
  const std::string w = std::to_string(width);
  const std::string h = std::to_string(height);
  std::string text = "info face=\"" + std::string(face) + "\" size=" + h +
                     " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=0 aa=1"
                     " padding=0,0,0,0 spacing=0,0\n";
  text += "common lineHeight=" + h + " base=" + std::to_string(rules.baseline) +
          " scaleW=" + std::to_string(fonts::kSheetColumns * width) +
          " scaleH=" + std::to_string(fonts::kSheetRows * height) + " pages=1 packed=0\n";
  text += "page id=0 file=\"" + std::string(page_file) + "\"\n";
  text += "chars count=" + std::to_string(fonts::kCodeCount) + "\n";
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    const auto id =
        static_cast<std::uint32_t>(fonts::GlyphCharacter(static_cast<std::uint8_t>(code)));
    text += "char id=";
    text += std::to_string(id);
    text += " x=";
    text += std::to_string(fonts::CellLeft(code, width));
    text += " y=";
    text += std::to_string(fonts::CellTop(code, height));
    text += " width=";
    text += w;
    text += " height=";
    text += h;
    text += " xoffset=0 yoffset=0 xadvance=";
    text += std::to_string(fonts::AdvanceWidth(font, code));
    text += " page=0 chnl=15\n";
  }
  return text;
}

pictures::IndexedImage BmFontPage(const fonts::Font& font, const PixelRules& rules,
                                  const pictures::Palette& palette) {
  pictures::IndexedImage page =
      fonts::DrawSheet(font, fonts::kSheetColumns * fonts::FontWidth(font),
                       fonts::kSheetRows * fonts::FontHeight(font));
  page.colours = pictures::ShownColours(palette);
  page.transparent = rules.background;
  return page;
}

}  // namespace font_exports
