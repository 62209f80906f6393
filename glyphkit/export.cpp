// export: the font for other programs, as BMFont, BDF or a C header.
#include <filesystem>

#include "command_line/version.h"
#include "font_exports/font_exports.h"
#include "glyphkit/commands.h"
#include "glyphkit/files.h"
#include "glyphkit/rule_options.h"
#include "pictures/picture_formats.h"

namespace glyphkit {

namespace {

std::string FileStem(const std::string& path) {
  return std::filesystem::path(path).stem().string();
}

// OUT without a ".fnt" it may end in: the .fnt and its page are named from it.
std::string BmFontBase(const std::string& out) {
  const std::string ending = ".fnt";
  if (out.size() > ending.size() &&
      out.compare(out.size() - ending.size(), ending.size(), ending) == 0) {
    return out.substr(0, out.size() - ending.size());
  }
  return out;
}

std::vector<OutputFile> BmFontFiles(const ExportOptions& options, const fonts::Font& font,
                                    const font_exports::PixelRules& rules,
                                    const pictures::Palette& palette) {
  const std::string face = options.name.value_or(FileStem(options.font));
  if (const std::string fault = font_exports::BmFontFaceFault(face); !fault.empty()) {
    Fail("--name", "\"" + face + "\": " + fault);
  }
  const std::string base = BmFontBase(options.out);
  const std::string page_path = base + "_0.png";
  const std::string page_file = std::filesystem::path(page_path).filename().string();
  // The page first: a .fnt is only ever written beside its page.
  if (const std::string fault = font_exports::BmFontPageFault(page_file); !fault.empty()) {
    Fail(options.out, fault);
  }
  const pictures::PictureFormat* png = pictures::FormatForName(page_path);
  if (png == nullptr) Fail(page_path, "this glyphkit writes no PNG");
  return {
      {page_path, PictureBytes(page_path, *png, font_exports::BmFontPage(font, rules, palette))},
      {base + ".fnt", TextBytes(font_exports::BmFontText(font, rules, face, page_file))}};
}

std::string CName(const ExportOptions& options) {
  if (!options.name) return font_exports::CIdentifierFrom(FileStem(options.font));
  if (!font_exports::IsCIdentifier(*options.name)) {
    Fail("--name", "\"" + *options.name + "\" is not a C identifier");
  }
  return *options.name;
}

font_exports::OpenTypeNames FontNames(const ExportOptions& options) {
  const std::string family = options.name.value_or(FileStem(options.font));
  if (const std::string fault = font_exports::FamilyNameFault(family); !fault.empty()) {
    Fail("--name", "\"" + family + "\": " + fault);
  }
  return {family, command_line::kProjectVersion};
}

std::string BdfFamily(const ExportOptions& options) {
  std::string family = options.name.value_or(FileStem(options.font));
  if (const std::string fault = font_exports::BdfFamilyFault(family); !fault.empty()) {
    Fail("--name", "\"" + family + "\": " + fault);
  }
  return family;
}

std::vector<std::uint8_t> Woff2File(const ExportOptions& options, const fonts::Font& font,
                                    const font_exports::PixelRules& rules,
                                    const pictures::Palette& palette) {
  font_exports::Woff2Result woff2 = font_exports::Woff2Bytes(
      font_exports::TrueTypeBytes(font, rules, FontNames(options), options.colour, palette));
  if (woff2.fault) Fail(options.out, *woff2.fault);
  return std::move(woff2.value);
}

std::vector<std::string> OutputPaths(const ExportOptions& options) {
  if (options.format != ExportFormat::kBmFont) return {options.out};
  const std::string base = BmFontBase(options.out);
  return {base + "_0.png", base + ".fnt"};
}

}  // namespace

void RunExport(const ExportOptions& options) {
  std::vector<std::string> inputs = {options.font};
  if (options.palette) inputs.push_back(*options.palette);
  RefuseClashingOutputs(OutputPaths(options), inputs);
  const fonts::Font font = ReadFont(options.font);
  const pictures::Palette palette = ReadPalette(options.palette);
  const font_exports::PixelRules rules = RulesFor(font, options.rules);
  switch (options.format) {
    case ExportFormat::kBmFont:
      WriteOutputs(BmFontFiles(options, font, rules, palette));
      break;
    case ExportFormat::kBdf:
      WriteOutputs(
          {{options.out, TextBytes(font_exports::BdfText(font, rules, BdfFamily(options)))}});
      break;
    case ExportFormat::kTtf:
      WriteOutputs({{options.out, font_exports::TrueTypeBytes(font, rules, FontNames(options),
                                                              options.colour, palette)}});
      break;
    case ExportFormat::kWoff2:
      WriteOutputs({{options.out, Woff2File(options, font, rules, palette)}});
      break;
    case ExportFormat::kOtb:
      WriteOutputs(
          {{options.out, font_exports::OpenTypeBitmapBytes(font, rules, FontNames(options))}});
      break;
    case ExportFormat::kPsf:
      WriteOutputs({{options.out, font_exports::PsfBytes(font, rules)}});
      break;
    case ExportFormat::kC: {
      std::optional<pictures::Palette> dac_palette;
      if (options.palette) dac_palette = palette;
      WriteOutputs(
          {{options.out, TextBytes(font_exports::CHeaderText(font, CName(options), dac_palette))}});
      break;
    }
  }
}

}  // namespace glyphkit
