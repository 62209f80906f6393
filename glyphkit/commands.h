// glyphkit's commands, each a short sequence of steps over plain values; the
// options come parsed and checked for form from the command line.
#pragma once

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
};

// Each prints or writes what its command makes, and throws Failure when it
// cannot.
void RunInfo(const InfoOptions& options);
void RunCut(const CutOptions& options);
void RunSheet(const SheetOptions& options);
void RunRender(const RenderOptions& options);
void RunExport(const ExportOptions& options);

}  // namespace glyphkit
