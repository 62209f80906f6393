// convert: import and export in one process, the font never written as a
// font file between them.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "glyphkit/commands.h"
#include "glyphkit/files.h"

namespace glyphkit {

namespace {

// SOURCE's name without its directory, a .gz and its extension.
std::string SourceStem(const std::string& source) {
  std::filesystem::path path(source);
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".gz") path = path.stem();
  return path.stem().string();
}

// The import's options from the export's where both have them.
ImportOptions ImportPart(const ConvertOptions& options) {
  ImportOptions imported = options.imported;
  const font_exports::PixelRulesAsked& rules = options.exported.rules;
  imported.palette = options.exported.palette;
  if (rules.background == font_exports::BackgroundAsked::kColour) {
    imported.background = rules.background_colour;
  }
  if (rules.ink_colours) {
    const auto first = std::find(rules.ink_colours->begin(), rules.ink_colours->end(), true);
    if (first != rules.ink_colours->end()) {
      imported.ink = static_cast<int>(first - rules.ink_colours->begin());
    }
  }
  return imported;
}

}  // namespace

void RunConvert(const ConvertOptions& options) {
  const ImportOptions imported_options = ImportPart(options);
  ExportOptions exported_options = options.exported;
  // The default names come from the source's name, as export takes them
  // from the font file's.
  exported_options.font = SourceStem(imported_options.source) + ".fon";
  std::vector<std::string> inputs = {imported_options.source};
  if (imported_options.palette) inputs.push_back(*imported_options.palette);
  RefuseClashingOutputs(ExportPaths(exported_options), inputs);
  const pictures::Palette palette = ReadPalette(imported_options.palette);
  const font_imports::ImportedFont imported = ImportFont(imported_options, palette);
  // A BMFont's pages are inputs the source named: the outputs are weighed
  // against them too.
  if (!imported.pages.empty()) {
    inputs.insert(inputs.end(), imported.pages.begin(), imported.pages.end());
    RefuseClashingOutputs(ExportPaths(exported_options), inputs);
  }
  ExportFont(exported_options, imported.font, palette);
  // With --css, standard output is the rules alone.
  WarnAndSum(imported_options, imported, exported_options.css ? stderr : stdout);
}

}  // namespace glyphkit
