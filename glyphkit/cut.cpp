// cut: a glyph sheet of any indexed picture into a font file, and its colours
// into a palette file.
#include "editor/resources/resources.h"
#include "fonts/font_sheet.h"
#include "glyphkit/commands.h"
#include "glyphkit/files.h"

namespace glyphkit {

namespace {

void RefuseSmallSheet(const std::string& path, const pictures::IndexedImage& sheet, int width,
                      int height) {
  if (fonts::SheetHoldsGrid(sheet, width, height)) return;
  Fail(path, "it is " + std::to_string(sheet.width) + " x " + std::to_string(sheet.height) +
                 " pixels, smaller than the 20 x 7 cells of " + std::to_string(width) + " x " +
                 std::to_string(height) + " (" + std::to_string(fonts::kSheetColumns * width) +
                 " x " + std::to_string(fonts::kSheetRows * height) + ")");
}

}  // namespace

void RunCut(const CutOptions& options) {
  std::vector<std::string> output_paths = {options.font};
  if (options.palette_out) output_paths.push_back(*options.palette_out);
  RefuseClashingOutputs(output_paths, {options.sheet});
  const pictures::IndexedImage sheet = ReadSheet(options.sheet);
  RefuseSmallSheet(options.sheet, sheet, options.width, options.height);
  const fonts::Font font = fonts::SliceSheet(sheet, options.width, options.height);
  std::vector<OutputFile> outputs = {{options.font, font.bytes}};
  if (options.palette_out) {
    // The editor shows its interface in the entries a short table leaves.
    const pictures::Palette palette =
        pictures::ColourTableBytesOver(sheet, editor::DefaultPalette());
    outputs.push_back({*options.palette_out, {palette.begin(), palette.end()}});
  }
  WriteOutputs(outputs);
}

}  // namespace glyphkit
