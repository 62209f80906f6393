// glyphkit's commands, each a short sequence of steps over plain values; the
// options come parsed and checked for form from the command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace glyphkit {

struct InfoOptions {
  std::string font;
  bool json = false;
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
  std::string out;  // .png
  std::vector<std::string> lines;  // UTF-8
  std::optional<std::string> palette;
  int scale = 1;
  bool transparent = false;
};
enum class ExportFormat { kBmFont, kBdf, kC };
struct ExportOptions {
  std::string font;
  std::string out;
  ExportFormat format = ExportFormat::kBmFont;
  std::optional<std::string> palette;
  std::optional<std::string> name;
};

// Each prints or writes what its command makes, and throws Failure when it
// cannot.
void RunInfo(const InfoOptions& options);
void RunCut(const CutOptions& options);
void RunSheet(const SheetOptions& options);
void RunRender(const RenderOptions& options);
void RunExport(const ExportOptions& options);

}  // namespace glyphkit
