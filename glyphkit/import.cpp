// import: a font of another program made into a font file; the summary line
// on standard output, warnings on standard error.
#include <cstdio>

#include "font_imports/font_imports.h"
#include "glyphkit/commands.h"
#include "glyphkit/files.h"

namespace glyphkit {

void RunImport(const ImportOptions& options) {
  std::vector<std::string> inputs = {options.source};
  if (options.palette) inputs.push_back(*options.palette);
  RefuseClashingOutputs({options.font}, inputs);
  font_imports::ImportOptions how;
  how.raw_height = options.raw_height;
  how.size_px = options.size_px;
  how.crop = options.crop;
  how.fill_czech = options.fill_czech;
  how.ink = static_cast<std::uint8_t>(options.ink);
  if (options.background) how.background = static_cast<std::uint8_t>(*options.background);
  how.palette = ReadPalette(options.palette);
  const font_imports::ImportResult result = font_imports::ImportFontFile(options.source, how);
  if (result.fault) Fail(options.source, *result.fault);
  const font_imports::ImportedFont& imported = result.value;
  inputs.insert(inputs.end(), imported.pages.begin(), imported.pages.end());
  RefuseClashingOutputs({options.font}, inputs);
  WriteOutputs({{options.font, imported.font.bytes}});
  for (const std::string& warning : imported.warnings) {
    Warn(options.source, warning);
  }
  std::printf("%s\n", font_imports::SummaryLine(imported).c_str());
}

}  // namespace glyphkit
