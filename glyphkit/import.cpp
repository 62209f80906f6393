// import: a font of another program made into a font file; the summary line
// on standard output, warnings on standard error.
#include <cstdio>

#include "glyphkit/commands.h"
#include "glyphkit/files.h"

namespace glyphkit {

font_imports::ImportedFont ImportFont(const ImportOptions& options,
                                      const pictures::Palette& palette) {
  font_imports::ImportOptions how;
  how.raw_height = options.raw_height;
  how.size_px = options.size_px;
  how.crop = options.crop;
  how.fill_czech = options.fill_czech;
  how.ink = static_cast<std::uint8_t>(options.ink);
  if (options.background) how.background = static_cast<std::uint8_t>(*options.background);
  how.palette = palette;
  font_imports::ImportResult result = font_imports::ImportFontFile(options.source, how);
  if (result.fault) Fail(options.source, *result.fault);
  return std::move(result.value);
}

void WarnAndSum(const ImportOptions& options, const font_imports::ImportedFont& imported,
                std::FILE* summary_to) {
  for (const std::string& warning : imported.warnings) Warn(options.source, warning);
  std::fprintf(summary_to, "%s\n", font_imports::SummaryLine(imported).c_str());
}

void RunImport(const ImportOptions& options) {
  std::vector<std::string> inputs = {options.source};
  if (options.palette) inputs.push_back(*options.palette);
  RefuseOutputOverInput(options.font, inputs);
  const font_imports::ImportedFont imported = ImportFont(options, ReadPalette(options.palette));
  WriteOutputs({{options.font, imported.font.bytes}});
  WarnAndSum(options, imported, stdout);
}

}  // namespace glyphkit
