#include "glyphkit/command_options.h"

#include <map>
#include <string>

#include "glyphkit/name_choice.h"
#include "glyphkit/rule_options.h"

namespace glyphkit {

void AddSourceOptions(CLI::App& command, ImportOptions& options) {
  const std::map<std::string, int> raw_sizes = {{"8x8", 8}, {"8x14", 14}, {"8x16", 16}};
  command
      .add_option("--raw", options.how.raw_height,
                  "SOURCE is a raw VGA ROM dump of 256 glyphs: 8x8, 8x14 or 8x16")
      ->transform(NameChoice(raw_sizes))
      ->type_name("8x8|8x14|8x16");
  command
      .add_option("--size", options.how.size_px,
                  "The strike to take, or the size in pixels to draw an outline font at")
      ->check(CLI::Range(1, 255));
  command.add_flag("--crop", options.how.crop,
                   "Cut glyphs larger than 14 x 17 to it from the top left");
  command.add_flag("--fill-czech", options.how.fill_czech,
                   "Fill missing Czech letters with copies of their base letters");
}

void AddImportColourOptions(CLI::App& command, ImportOptions& options) {
  command.add_option("--ink", options.ink, "The ink colour of a one-colour font (15)")
      ->check(CLI::Range(0, 255));
  command
      .add_option("--background", options.background,
                  "The background colour (0; a BMFont page's transparent index)")
      ->check(CLI::Range(0, 255));
  command.add_option("--palette", options.palette,
                     "A palette file a true-colour BMFont page is matched to (default: the "
                     "editor's)");
}

void AddExportOptions(CLI::App& command, ExportOptions& options, const std::string& named_after) {
  const std::map<std::string, ExportFormat> formats = {
      {"bmfont", ExportFormat::kBmFont}, {"bdf", ExportFormat::kBdf},
      {"c", ExportFormat::kC},           {"ttf", ExportFormat::kTtf},
      {"woff2", ExportFormat::kWoff2},   {"otb", ExportFormat::kOtb},
      {"psf", ExportFormat::kPsf}};
  // The help names the formats as they are typed, not the enumeration
  // CLI11 would show ("ENUM:value in {...} OR {...}").
  command.add_option("--format", options.format, "The format to write")
      ->required()
      ->transform(NameChoice(formats))
      ->type_name("bmfont|bdf|c|ttf|woff2|otb|psf");
  command.add_option("--palette", options.palette,
                     "A palette file (default: the editor's; c: no palette unless given)");
  command.add_option("--name", options.name,
                     "The face (bmfont, bdf), family (ttf, woff2, otb) or C identifier (c); "
                     "default: from " +
                         named_after + "'s name");
  AddPixelRuleOptions(command, options.rules);
  AddColourOption(command, options.colour);
  command.add_flag("--css", options.css,
                   "ttf, woff2: print the @font-face rule that loads OUT on a web page, and a "
                   "rule for crisp text");
  AddInkOption(command, options.rules);
}

void NoteExportChoices(const CLI::App& command, ExportOptions& options) {
  for (const char* name : kExportChoices) {
    if (command.count(name) > 0) options.given.emplace_back(name);
  }
}

}  // namespace glyphkit
