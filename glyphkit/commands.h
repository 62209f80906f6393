// glyphkit's commands, each a short sequence of steps over plain values; the
// options come parsed and checked for form from the command line.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "font_exports/opentype_fonts.h"
#include "font_exports/pixel_rules.h"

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
  std::string font;               // .fon
  std::optional<int> raw_height;  // --raw 8x8, 8x14, 8x16
  std::optional<int> size_px;
  bool crop = false;
  bool fill_czech = false;
  int ink = 15;
  std::optional<int> background;
  std::optional<std::string> palette;
};

// Each prints or writes what its command makes, and throws Failure when it
// cannot.
void RunInfo(const InfoOptions& options);
void RunCut(const CutOptions& options);
void RunSheet(const SheetOptions& options);
void RunRender(const RenderOptions& options);
void RunExport(const ExportOptions& options);
void RunImport(const ImportOptions& options);

}  // namespace glyphkit
