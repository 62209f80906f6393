// export: the font for other programs, as BMFont, BDF or a C header.
#include <algorithm>
#include <array>
#include <cstdio>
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
  if (const std::string reason = font_exports::BmFontFaceRefusal(face); !reason.empty()) {
    Fail("--name", "\"" + face + "\": " + reason);
  }
  const std::string base = BmFontBase(options.out);
  const std::string page_path = base + "_0.png";
  const std::string page_file = std::filesystem::path(page_path).filename().string();
  // The page first: a .fnt is only ever written beside its page.
  if (const std::string reason = font_exports::BmFontPageRefusal(page_file); !reason.empty()) {
    Fail(options.out, reason);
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
  if (const std::string reason = font_exports::FamilyNameRefusal(family); !reason.empty()) {
    Fail("--name", "\"" + family + "\": " + reason);
  }
  return {family, command_line::kProjectVersion};
}

std::string BdfFamily(const ExportOptions& options) {
  std::string family = options.name.value_or(FileStem(options.font));
  if (const std::string reason = font_exports::BdfFamilyRefusal(family); !reason.empty()) {
    Fail("--name", "\"" + family + "\": " + reason);
  }
  return family;
}

std::vector<std::uint8_t> Woff2File(const ExportOptions& options, const fonts::Font& font,
                                    const font_exports::PixelRules& rules,
                                    const pictures::Palette& palette) {
  font_exports::Woff2Result woff2 = font_exports::Woff2Bytes(
      font_exports::TrueTypeBytes(font, rules, FontNames(options), options.colour, palette));
  if (!woff2.ok()) Fail(options.out, *woff2.fault);
  return std::move(woff2.value);
}

// A CSS string: a quote or a backslash escaped, a control character as its
// hex escape.
std::string CssString(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) {
      std::array<char, 8> escape{};
      std::snprintf(escape.data(), escape.size(), "\\%X ", byte);
      quoted += escape.data();
      continue;
    }
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// The rules a web page takes the font with: @font-face loading OUT from
// beside the page, and a class at the font's own size, where it is crisp
// (and at whole multiples of it, with line-height the font size).
void PrintCss(const ExportOptions& options, const fonts::Font& font) {
  const std::string family = FontNames(options).family;
  const std::string file = std::filesystem::path(options.out).filename().string();
  const std::string px = std::to_string(fonts::FontHeight(font)) + "px";
  std::printf("@font-face { font-family: %s; src: url(%s) format(\"%s\"); }\n",
              CssString(family).c_str(), CssString(file).c_str(),
              options.format == ExportFormat::kWoff2 ? "woff2" : "truetype");
  std::printf(".%s { font-family: %s; font-size: %s; line-height: %s; }\n",
              font_exports::CIdentifierFrom(family).c_str(), CssString(family).c_str(), px.c_str(),
              px.c_str());
}

struct FormatTakes {
  ExportFormat format;
  std::string_view name;
  std::vector<std::string_view> options;  // of kExportChoices
};

// What each format takes of the options that not every one does.
const std::array<FormatTakes, 7> kFormatTakes = {{
    {ExportFormat::kBmFont, "bmfont", {"--palette", "--name", "--baseline", "--background"}},
    {ExportFormat::kBdf, "bdf", {"--name", "--baseline", "--background", "--ink"}},
    {ExportFormat::kC, "c", {"--palette", "--name"}},
    {ExportFormat::kTtf,
     "ttf",
     {"--palette", "--name", "--baseline", "--background", "--colour", "--css"}},
    {ExportFormat::kWoff2,
     "woff2",
     {"--palette", "--name", "--baseline", "--background", "--colour", "--css"}},
    {ExportFormat::kOtb, "otb", {"--name", "--baseline", "--background", "--ink"}},
    {ExportFormat::kPsf, "psf", {"--background", "--ink"}},
}};

const FormatTakes& TakesOf(ExportFormat format) {
  return *std::find_if(kFormatTakes.begin(), kFormatTakes.end(),
                       [format](const FormatTakes& takes) { return takes.format == format; });
}

bool TakesOption(ExportFormat format, std::string_view option) {
  const FormatTakes& takes = TakesOf(format);
  return std::find(takes.options.begin(), takes.options.end(), option) != takes.options.end();
}

void WarnOfIgnoredOptions(const ExportOptions& options) {
  for (const std::string& given : options.given) {
    if (!TakesOption(options.format, given)) {
      Warn(options.out,
           given + " is ignored by --format " + std::string(TakesOf(options.format).name));
    }
  }
}

}  // namespace

std::vector<std::string> ExportPaths(const ExportOptions& options) {
  if (options.format != ExportFormat::kBmFont) return {options.out};
  const std::string base = BmFontBase(options.out);
  return {base + "_0.png", base + ".fnt"};
}

void RunExport(const ExportOptions& options) {
  std::vector<std::string> inputs = {options.font};
  if (options.palette) inputs.push_back(*options.palette);
  RefuseClashingOutputs(ExportPaths(options), inputs);
  ExportFont(options, ReadFont(options.font), ReadPalette(options.palette));
}

void ExportFont(const ExportOptions& options, const fonts::Font& font,
                const pictures::Palette& palette) {
  WarnOfIgnoredOptions(options);
  font_exports::PixelRulesAsked asked = options.rules;
  if (!TakesOption(options.format, "--ink")) asked.ink_colours.reset();  // every format's own ink
  const font_exports::PixelRules rules = RulesFor(font, asked);
  switch (options.format) {
    case ExportFormat::kBmFont:
      WriteOutputs(BmFontFiles(options, font, rules, palette));
      break;
    case ExportFormat::kBdf:
      WriteOutput(options.out, TextBytes(font_exports::BdfText(font, rules, BdfFamily(options))));
      break;
    case ExportFormat::kTtf:
      WriteOutput(options.out, font_exports::TrueTypeBytes(font, rules, FontNames(options),
                                                           options.colour, palette));
      if (options.css) PrintCss(options, font);
      break;
    case ExportFormat::kWoff2:
      WriteOutput(options.out, Woff2File(options, font, rules, palette));
      if (options.css) PrintCss(options, font);
      break;
    case ExportFormat::kOtb:
      WriteOutput(options.out, font_exports::OpenTypeBitmapBytes(font, rules, FontNames(options)));
      break;
    case ExportFormat::kPsf:
      WriteOutput(options.out, font_exports::PsfBytes(font, rules));
      break;
    case ExportFormat::kC: {
      std::optional<pictures::Palette> dac_palette;
      if (options.palette) dac_palette = palette;
      WriteOutput(options.out,
                  TextBytes(font_exports::CHeaderText(font, CName(options), dac_palette)));
      break;
    }
  }
}

}  // namespace glyphkit
