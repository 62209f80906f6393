// The window's own choices: what the person asked for at start, over the
// kept settings, over the defaults; and keeping them when asked to.
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <string>

#include "files/files.h"
#include "fonts/printable_text.h"
#include "platform/pc.h"
#include "platform/window/window_pc.h"
#include "platform/window/window_settings.h"

namespace window {

namespace {

// A settings file is a few short lines; anything longer is not one.
constexpr std::size_t kSettingsFileLimit = 4096;

Choices& TheMutableChoices() {
  static Choices choices;
  return choices;
}

std::string ThisSettingsPath() {
  return SettingsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

// The kept settings; none when there is no file, and none with one warning
// when it cannot be read or is damaged.
WindowSettings ReadKeptSettings() {
  const std::string path = ThisSettingsPath();
  if (path.empty()) return {};
  const faults::Result<files::FileFront> file = files::ReadFileFront(path, kSettingsFileLimit + 1);
  if (!file.ok()) {
    const int error = file.fault->error_number;
    if (error != ENOENT && error != ENOTDIR) {
      Warn("ignoring the settings in " + path + ": " + file.fault->text);
    }
    return {};
  }
  const std::vector<std::uint8_t>& bytes = file.value.bytes;
  const std::string text(bytes.begin(), bytes.end());
  const ParsedSettings parsed = bytes.size() > kSettingsFileLimit
                                    ? ParsedSettings{{}, "longer than a settings file"}
                                    : ParseWindowSettings(text);
  if (!parsed.damage.empty())
    Warn("ignoring the damaged settings in " + path + ": " + parsed.damage);
  return parsed.settings;
}

}  // namespace

// The message may quote a damaged file: its control bytes are shown, not sent.
void Warn(const std::string& message) {
  std::cerr << TheChoices().program_name << ": " << fonts::PrintableText(message) << '\n';
}

const Choices& TheChoices() {
  return TheMutableChoices();
}

void KeepChoices() {
  const Choices& choices = TheChoices();
  if (!choices.keep) return;
  const std::string path = ThisSettingsPath();
  if (path.empty()) {
    Warn("cannot keep the settings: neither XDG_CONFIG_HOME nor HOME names a directory");
    return;
  }
  WindowSettings settings{choices.fullscreen, choices.aspect, choices.start_scale, choices.guides};
  const std::string text =
      "# The window's choices, kept by --save-settings\n" + FormatWindowSettings(settings);
  files::MakeDirectoriesFor(path);
  // A link at the settings' name could point anywhere: it is left alone, and
  // so is the file it names.
  const faults::WriteFault fault = files::WriteFileNotThroughLink(
      path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  if (fault && fault->error_number == ELOOP) {
    Warn("cannot keep the settings in " + path + ": it is a symbolic link; nothing is written");
  } else if (fault) {
    Warn("cannot keep the settings in " + path + ": " + fault->text);
  }
}

void ChooseFullscreen(bool fullscreen) {
  TheMutableChoices().fullscreen = fullscreen;
  KeepChoices();
}

void ChooseAspect(pc::PictureAspect aspect) {
  TheMutableChoices().aspect = aspect;
  KeepChoices();
}

}  // namespace window

namespace pc {

bool KeptGuidesShown() {
  return window::TheChoices().guides.value_or(false);
}

void KeepGuidesShown(bool shown) {
  window::TheMutableChoices().guides = shown;
  window::KeepChoices();
}

void SetWindowOptions(const WindowOptions& options) {
  auto& choices = window::TheMutableChoices();
  if (!options.program_name.empty()) choices.program_name = options.program_name;
  const window::WindowSettings kept = window::ReadKeptSettings();
  choices.fullscreen = options.fullscreen.value_or(kept.fullscreen.value_or(false));
  choices.aspect = options.aspect.value_or(kept.aspect.value_or(PictureAspect::kSquare));
  choices.start_scale = options.start_scale ? options.start_scale : kept.scale;
  choices.guides = kept.guides;
  choices.keep = options.save_settings;
  window::KeepChoices();
}

}  // namespace pc
