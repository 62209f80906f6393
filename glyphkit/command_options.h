// The options of import and export, each defined once: the commands that
// take them (import, export and convert, which takes both) add them from
// here.
#pragma once

#include <CLI/CLI.hpp>

#include "glyphkit/commands.h"

namespace glyphkit {

// What the import makes of the source: --raw, --size, --crop, --fill-czech.
void AddSourceOptions(CLI::App& command, ImportOptions& options);
// The import's colours: --ink N, --background N, --palette.
void AddImportColourOptions(CLI::App& command, ImportOptions& options);
// Everything an export takes but its FONT and OUT: --format, --palette,
// --name, --baseline, --background, --colour, --css, --ink LIST. The default
// names come from the positional argument named_after (FONT, SOURCE).
void AddExportOptions(CLI::App& command, ExportOptions& options, const std::string& named_after);
// After parsing: the export's options that not every format takes, as given.
void NoteExportChoices(const CLI::App& command, ExportOptions& options);

}  // namespace glyphkit
