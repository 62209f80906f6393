// import: a font of another program made into a font file; the summary line
// on standard output, warnings on standard error.
#include <cstdio>

#include "font_imports/font_imports.h"
#include "fonts/printable_text.h"
#include "glyphkit/commands.h"
#include "glyphkit/files.h"

namespace glyphkit {

namespace {

// A BMFont and a colour font keep their own colours; only true-colour
// pages and colour layers are matched to a palette.
void WarnOfIgnoredColourOptions(const ImportOptions& options,
                                const font_imports::ImportedFont& imported) {
  const bool own_colours = imported.kind == "BMFont";
  if (options.ink && own_colours)
    Warn(options.source, "--ink is ignored: a BMFont keeps its colours");
  if (options.palette && !imported.coloured && !own_colours) {
    Warn(options.source,
         "--palette is ignored: a one-colour " + imported.kind + " font has no colours to match");
  }
}

}  // namespace

font_imports::ImportedFont ImportFont(const ImportOptions& options,
                                      const pictures::Palette& palette) {
  font_imports::ImportOptions how = options.how;
  how.ink = static_cast<std::uint8_t>(options.ink.value_or(font_imports::kDefaultInk));
  if (options.background) how.background = static_cast<std::uint8_t>(*options.background);
  how.palette = palette;
  font_imports::ImportResult result = font_imports::ImportFontFile(options.source, how);
  if (!result.ok()) Fail(options.source, *result.fault);
  return std::move(result.value);
}

void WarnAndSum(const ImportOptions& options, const font_imports::ImportedFont& imported,
                std::FILE* summary_to) {
  for (const std::string& warning : imported.warnings) Warn(options.source, warning);
  // The summary may quote the source's own charset name.
  std::fprintf(summary_to, "%s\n",
               fonts::PrintableText(font_imports::SummaryLine(imported)).c_str());
}

void RunImport(const ImportOptions& options) {
  std::vector<std::string> inputs = {options.source};
  if (options.palette) inputs.push_back(*options.palette);
  RefuseClashingOutputs({options.font}, inputs);
  const font_imports::ImportedFont imported = ImportFont(options, ReadPalette(options.palette));
  inputs.insert(inputs.end(), imported.pages.begin(), imported.pages.end());
  RefuseClashingOutputs({options.font}, inputs);
  WriteOutput(options.font, imported.font.bytes);
  WarnOfIgnoredColourOptions(options, imported);
  WarnAndSum(options, imported, stdout);
}

}  // namespace glyphkit
