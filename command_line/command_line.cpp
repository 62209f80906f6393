/*
 * Turns a program's arguments into either a start request or an exit code with the text to print.
 * The options are bound to the fields of one local Values, CLI11 fills them during the parse, and
 * what was given is then copied into the request. Help, a version request or a faulty line returns
 * early with exit_code set, so a caller must look at exit_code before it uses the request. Nothing
 * is printed and the process is not ended here.
 */
#include "command_line/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>

#include "command_line/help_text.h"

namespace command_line {

namespace {

// The options as CLI11 fills them.
struct Values {
  bool fullscreen = false;
  std::string aspect;
  int scale = 0;
  bool save_settings = false;
  bool version = false;
  std::string data_directory;
  std::vector<std::string> files;
};

void AddWindowOptions(CLI::App& app, Values& values) {
  app.add_flag("--fullscreen", values.fullscreen, "start fullscreen (F11 or Alt+Enter toggles)");
  app.add_option("--aspect", values.aspect,
                 "square pixels, or 4:3 as a VGA monitor showed them (F10 toggles)")
      ->check(CLI::IsMember({"square", "4:3"}))
      ->option_text("square|4:3");
  app.add_option("--scale", values.scale,
                 "start with the window N times the screen's size, 1..8 (default 3, or the "
                 "largest that fits the desktop)")
      ->check(CLI::Range(1, 8))
      ->option_text("N");
  app.add_flag("--save-settings", values.save_settings,
               "keep the aspect and fullscreen choice for later starts");
}

void AddProgramOptions(CLI::App& app, const ProgramLine& line, Values& values) {
  if (line.takes_data_directory) {
    app.add_option("--data", values.data_directory,
                   "read glyphora.pal and glyphora.dat from DIR only")
        ->option_text("DIR");
  }
  app.add_flag("--version", values.version, "print the version and exit");
  // Sized before the loop because CLI11 keeps a reference to each string; growing the vector
  // afterwards could move the strings and leave those references dangling.
  values.files.resize(line.files.size());
  for (std::size_t i = 0; i < line.files.size(); ++i) {
    app.add_option(line.files[i].name, values.files[i], line.files[i].help)->option_text(" ");
  }
}

std::string Footer(const ProgramLine& line) {
  std::string footer;
  if (!line.notes.empty()) footer += line.notes + "\n\n";
  return footer + SharedHelpText();
}

// Fullscreen, aspect and scale are copied only when they were given, so an absent option keeps the
// default of WindowOptions. Copying always would pass on a scale of 0, which is outside 1..8.
pc::WindowOptions WindowOptionsOf(const ProgramLine& line, const CLI::App& app,
                                  const Values& values) {
  pc::WindowOptions options;
  options.program_name = line.name;
  if (app.count("--fullscreen") > 0) options.fullscreen = values.fullscreen;
  if (!values.aspect.empty()) {
    options.aspect =
        values.aspect == "4:3" ? pc::PictureAspect::kFourThree : pc::PictureAspect::kSquare;
  }
  if (app.count("--scale") > 0) options.start_scale = values.scale;
  options.save_settings = values.save_settings;
  return options;
}

}  // namespace

ParsedLine ParseCommandLine(const ProgramLine& line, const std::vector<std::string>& arguments) {
  CLI::App app(line.summary, line.name);
  app.footer(Footer(line));
  app.get_formatter()->column_width(20);
  app.get_formatter()->label("Usage", "usage");
  Values values;
  AddWindowOptions(app, values);
  AddProgramOptions(app, line, values);
  ParsedLine parsed;
  try {
    // CLI11's parse of a vector takes the arguments from the back, so "--scale 2 my.fnt" has to be
    // handed over as "my.fnt", "2", "--scale".
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    // Help has to be caught before ParseError, its base class; in the other order --help would end
    // as a usage fault.
    parsed.exit_code = 0;
    parsed.out = app.help();
    return parsed;
  } catch (const CLI::ParseError& error) {
    parsed.exit_code = kExitUsage;
    parsed.err =
        line.name + ": " + error.what() + "; " + UsageLine(line) + " (--help tells more)\n";
    return parsed;
  }
  // Looked at only after a successful parse, so --version beside an unknown option still gives the
  // usage fault.
  if (values.version) {
    parsed.exit_code = 0;
    parsed.out = line.name + " " + Version() + "\n";
    return parsed;
  }
  // Files fill the names in order: with FONT and PALETTE on offer and one argument given, the
  // request holds one entry, the font.
  for (std::size_t i = 0; i < line.files.size(); ++i) {
    if (app.count(line.files[i].name) > 0) parsed.request.files.push_back(values.files[i]);
  }
  // The first test must stay first: CLI11's count throws for an option that was never added, and
  // --data is added only for programs that take it.
  if (line.takes_data_directory && app.count("--data") > 0) {
    parsed.request.data_directory = values.data_directory;
  }
  parsed.request.window = WindowOptionsOf(line, app, values);
  return parsed;
}

}  // namespace command_line
