// glyphkit's commands, each a short sequence of steps over plain values; the
// options come parsed and checked for form from the command line.
#pragma once

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "font_exports/opentype_fonts.h"
#include "font_exports/pixel_rules.h"
#include "font_imports/font_imports.h"
#include "fonts/font.h"
#include "pictures/palette.h"

namespace glyphkit {

struct InfoOptions {
  std::string font;
  bool json = false;
  font_exports::PixelRulesAsked rules;
};
struct CutOptions {
  std::string sheet;
  std::string font;
  int width = 0;
  int height = 0;
  std::optional<std::string> palette_out;
};
struct SheetOptions {
  std::string font;
  std::string out;  // .png or .bmp
  std::optional<std::string> palette;
  int scale = 1;
};
struct RenderOptions {
  std::string font;
  std::string out;                 // .png
  std::vector<std::string> lines;  // UTF-8
  std::optional<std::string> palette;
  int scale = 1;
  bool transparent = false;
  bool strict = false;  // refuse a character the font lacks, not leave it out
  font_exports::PixelRulesAsked rules;
};
enum class ExportFormat { kBmFont, kBdf, kC, kTtf, kWoff2, kOtb, kPsf };
struct ExportOptions {
  std::string font;
  std::string out;
  ExportFormat format = ExportFormat::kBmFont;
  std::optional<std::string> palette;
  std::optional<std::string> name;
  font_exports::PixelRulesAsked rules;
  font_exports::ColourLayers colour = font_exports::ColourLayers::kAuto;
  bool css = false;                // ttf, woff2: print the CSS that uses the font
  std::vector<std::string> given;  // the options given, to warn of those the format ignores
};

// The export's options that not every format takes.
inline constexpr std::array<const char*, 7> kExportChoices = {
    "--palette", "--name", "--baseline", "--background", "--colour", "--ink", "--css"};

struct ImportOptions {
  std::string source;
  std::string font;  // .fon
  // --raw, --size, --crop and --fill-czech, as the import takes them; its
  // colours and palette are made from the three options below.
  font_imports::ImportOptions how;
  std::optional<int> ink;  // default: font_imports::kDefaultInk
  std::optional<int> background;
  std::optional<std::string> palette;
};

// import and export in one: SOURCE made into a font and written as OUT.
// The export's --palette, --background and --ink serve the import too: the
// palette a true-colour BMFont is matched to, the background colour N it is
// given, and the first colour of the ink list as a one-colour source's ink.
struct ConvertOptions {
  ImportOptions imported;  // its source; font unused
  ExportOptions exported;  // its out; font names only the source, for the default name
};

// Each prints or writes what its command makes, and throws Failure when it
// cannot.
void RunInfo(const InfoOptions& options);
void RunCut(const CutOptions& options);
void RunSheet(const SheetOptions& options);
void RunRender(const RenderOptions& options);
void RunExport(const ExportOptions& options);
void RunImport(const ImportOptions& options);
void RunConvert(const ConvertOptions& options);

// The files the export writes: OUT, or a BMFont's page and .fnt.
std::vector<std::string> ExportPaths(const ExportOptions& options);
// The export's steps after the font is read: its files written (and the CSS
// printed where asked).
void ExportFont(const ExportOptions& options, const fonts::Font& font,
                const pictures::Palette& palette);
// The import's steps before a file is written: the imported font.
font_imports::ImportedFont ImportFont(const ImportOptions& options,
                                      const pictures::Palette& palette);
// And after: its warnings on standard error, its summary line to summary_to.
void WarnAndSum(const ImportOptions& options, const font_imports::ImportedFont& imported,
                std::FILE* summary_to);

}  // namespace glyphkit
