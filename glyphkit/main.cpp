// glyphkit COMMAND ARGS...: fonts in and out of the pipelines people use.
// Exit codes: 0 done; 1 a file could not be read, is not what the command
// needs, or could not be written (one line "glyphkit: NAME: reason"); 2 a
// usage error.
#include <CLI/CLI.hpp>
#include <array>
#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

#include "command_line/version.h"
#include "fonts/font.h"
#include "fonts/printable_text.h"
#include "glyphkit/command_options.h"
#include "glyphkit/commands.h"
#include "glyphkit/files.h"
#include "glyphkit/rule_options.h"
#include "pictures/picture_formats.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

struct Options {
  glyphkit::InfoOptions info;
  glyphkit::CutOptions cut;
  glyphkit::SheetOptions sheet;
  glyphkit::RenderOptions render;
  glyphkit::ExportOptions exported;
  glyphkit::ImportOptions imported;
  glyphkit::ConvertOptions convert;
};

// An output name that must end in one of the extensions (any letter case).
CLI::Validator EndsIn(const std::string& what, const std::vector<std::string>& extensions) {
  return CLI::Validator(
      [extensions, what](std::string& name) -> std::string {
        const pictures::PictureFormat* format = pictures::FormatForName(name);
        for (const std::string& extension : extensions) {
          if (format != nullptr && format->extension == extension) return {};
        }
        return what;
      },
      "", "");
}

const CLI::Range kScaleRange(1, 8);

void AddInfo(CLI::App& app, Options& options) {
  CLI::App* info = app.add_subcommand("info", "Show what a font file holds");
  info->add_option("FONT", options.info.font, "The font file")->required();
  info->add_flag("--json", options.info.json, "Print one JSON object, for scripts");
  glyphkit::AddPixelRuleOptions(*info, options.info.rules);
  info->callback([&options] { glyphkit::RunInfo(options.info); });
}

void AddCut(CLI::App& app, Options& options) {
  CLI::App* cut = app.add_subcommand("cut", "Cut a BMP or PNG glyph sheet into a font file");
  cut->set_help_flag("--help", "Print this help message and exit");  // -h is the height
  cut->add_option("SHEET", options.cut.sheet, "The glyph sheet: an indexed BMP or PNG")->required();
  cut->add_option("FONT", options.cut.font, "The font file to write")->required();
  cut->add_option("-w,--width", options.cut.width,
                  "Glyph width, 1.." + std::to_string(fonts::kMaxWidth))
      ->required()
      ->check(CLI::Range(1, fonts::kMaxWidth));
  cut->add_option("-h,--height", options.cut.height,
                  "Glyph height, 1.." + std::to_string(fonts::kMaxHeight))
      ->required()
      ->check(CLI::Range(1, fonts::kMaxHeight));
  cut->add_option("--palette-out", options.cut.palette_out,
                  "Also write the sheet's colours as a 768-byte palette file");
  cut->callback([&options] { glyphkit::RunCut(options.cut); });
}

void AddSheet(CLI::App& app, Options& options) {
  CLI::App* sheet = app.add_subcommand("sheet", "Draw a font as a 320 x 200 glyph sheet");
  sheet->add_option("FONT", options.sheet.font, "The font file")->required();
  sheet->add_option("OUT", options.sheet.out, "The sheet to write: .png or .bmp")
      ->required()
      ->check(EndsIn("OUT must end in .png or .bmp", {".png", ".bmp"}));
  sheet->add_option("--palette", options.sheet.palette, "A palette file (default: the editor's)");
  sheet->add_option("--scale", options.sheet.scale, "Each pixel N x N (PNG only), 1..8")
      ->check(kScaleRange);
  sheet->callback([&options] {
    if (options.sheet.scale != 1 &&
        pictures::FormatForName(options.sheet.out)->extension != ".png") {
      throw CLI::ValidationError("--scale", "a BMP sheet is always 320 x 200; --scale needs .png");
    }
    glyphkit::RunSheet(options.sheet);
  });
}

void AddRender(CLI::App& app, Options& options) {
  CLI::App* render = app.add_subcommand("render", "Draw lines of text in a font, as a PNG");
  render->add_option("FONT", options.render.font, "The font file")->required();
  render->add_option("OUT", options.render.out, "The picture to write: .png")
      ->required()
      ->check(EndsIn("OUT must end in .png", {".png"}));
  render->add_option("TEXT", options.render.lines, "Lines of UTF-8 text, one argument each")
      ->required();
  render->add_option("--palette", options.render.palette, "A palette file (default: the editor's)");
  render->add_option("--scale", options.render.scale, "Each pixel N x N, 1..8")->check(kScaleRange);
  render->add_flag("--transparent", options.render.transparent,
                   "Make the background colour transparent");
  render->add_flag("--strict", options.render.strict,
                   "Refuse a character the font lacks (by default it is left out, with a warning)");
  glyphkit::AddBackgroundOption(*render, options.render.rules);
  render->callback([&options] { glyphkit::RunRender(options.render); });
}

void AddExport(CLI::App& app, Options& options) {
  CLI::App* exported = app.add_subcommand(
      "export", "Write a font as BMFont, BDF, a C header, TrueType, WOFF2, OpenType bitmap or PSF");
  exported->add_option("FONT", options.exported.font, "The font file")->required();
  exported
      ->add_option("OUT", options.exported.out,
                   "The file to write (bmfont: OUT.fnt and its page OUT_0.png)")
      ->required();
  glyphkit::AddExportOptions(*exported, options.exported, "FONT");
  exported->callback([exported, &options] {
    glyphkit::NoteExportChoices(*exported, options.exported);
    glyphkit::RunExport(options.exported);
  });
}

void AddImport(CLI::App& app, Options& options) {
  CLI::App* imported =
      app.add_subcommand("import",
                         "Make a font file of a BDF, PCF, PSF, BMFont, TrueType or "
                         "OpenType font, or of a raw VGA ROM dump");
  imported
      ->add_option("SOURCE", options.imported.source,
                   "The font to import (also gzipped); its format is known by its content")
      ->required();
  imported->add_option("FONT", options.imported.font, "The font file to write: .fon")
      ->required()
      ->check(CLI::Validator(
          [](std::string& name) -> std::string {
            const std::string ending = ".fon";
            std::string tail =
                name.size() >= ending.size() ? name.substr(name.size() - ending.size()) : "";
            for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return tail == ending ? "" : "FONT must end in .fon";
          },
          "", ""));
  glyphkit::AddSourceOptions(*imported, options.imported);
  glyphkit::AddImportColourOptions(*imported, options.imported);
  imported->callback([&options] { glyphkit::RunImport(options.imported); });
}

void AddConvert(CLI::App& app, Options& options) {
  CLI::App* convert = app.add_subcommand(
      "convert",
      "Import a font of another program and export it in one step: import's and export's "
      "options");
  convert
      ->add_option("SOURCE", options.convert.imported.source,
                   "The font to import (also gzipped); its format is known by its content")
      ->required();
  convert
      ->add_option("OUT", options.convert.exported.out,
                   "The file to write (bmfont: OUT.fnt and its page OUT_0.png)")
      ->required();
  glyphkit::AddSourceOptions(*convert, options.convert.imported);
  glyphkit::AddExportOptions(*convert, options.convert.exported, "SOURCE");
  convert->callback([convert, &options] {
    glyphkit::NoteExportChoices(*convert, options.convert.exported);
    glyphkit::RunConvert(options.convert);
  });
}

struct Command {
  std::string_view name;
  void (*add)(CLI::App& app, Options& options);
};
const std::array<Command, 7> kCommands = {{{"info", AddInfo},
                                           {"cut", AddCut},
                                           {"sheet", AddSheet},
                                           {"render", AddRender},
                                           {"export", AddExport},
                                           {"import", AddImport},
                                           {"convert", AddConvert}}};

// The command the first argument names, else all of them (for the help, the
// version and the usage errors): setting up every command's options would
// be a good part of a short run's time, and a run takes one command.
void AddCommands(CLI::App& app, Options& options, int argc, char** argv) {
  const std::string_view first = argc > 1 ? argv[1] : "";
  for (const Command& command : kCommands) {
    if (command.name == first) {
      command.add(app, options);
      return;
    }
  }
  for (const Command& command : kCommands) command.add(app, options);
}

int Run(int argc, char** argv) {
  CLI::App app(
      "Fonts in and out: info tells what a font holds; cut makes a font of an indexed BMP or "
      "PNG sheet; sheet and render draw it as pictures; export writes it as BMFont, BDF, a C "
      "header, TrueType, WOFF2, OpenType bitmap or PSF; import makes a font of a BDF, PCF, PSF, "
      "BMFont, TrueType, OpenType, WOFF or WOFF2 font or a raw VGA ROM dump; convert does import "
      "and export at once.",
      "glyphkit");
  app.set_version_flag("--version", "glyphkit " GLYPH_VERSION);
  app.require_subcommand(1);
  Options options;
  AddCommands(app, options, argc, argv);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& done) {
    return app.exit(done);
  } catch (const CLI::ParseError& error) {
    app.exit(error);
    return kExitUsage;
  } catch (const glyphkit::Failure& failure) {
    // Names and reasons may quote what a file or an argument holds.
    std::fprintf(stderr, "glyphkit: %s: %s\n", fonts::PrintableText(failure.name).c_str(),
                 fonts::PrintableText(failure.reason).c_str());
    return kExitFailure;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {  // out of memory, or a fault of the system
    std::fprintf(stderr, "glyphkit: %s\n", error.what());
    return kExitFailure;
  }
}
