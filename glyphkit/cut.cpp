// cut: a glyph sheet of any indexed picture into a font file, and its colours
// into a palette file.
#include "editor/resources/resources.h"
#include "fonts/sheet_file.h"
#include "glyphkit/commands.h"
#include "glyphkit/files.h"

namespace glyphkit {

void RunCut(const CutOptions& options) {
  std::vector<std::string> output_paths = {options.font};
  if (options.palette_out) output_paths.push_back(*options.palette_out);
  RefuseClashingOutputs(output_paths, {options.sheet});
  const pictures::IndexedImage sheet = ReadSheet(options.sheet);
  faults::Result<fonts::Font> cut = fonts::CutSheet(sheet, options.width, options.height);
  if (!cut.ok()) Fail(options.sheet, *cut.fault);
  const fonts::Font& font = cut.value;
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
