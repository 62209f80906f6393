#include "platform/window/window_settings.h"

#include <charconv>

namespace window {

namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

std::optional<bool> YesNo(std::string_view value) {
  if (value == "yes") return true;
  if (value == "no") return false;
  return std::nullopt;
}

std::optional<int> Scale(std::string_view value) {
  int scale = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), scale);
  if (error != std::errc{} || end != value.data() + value.size()) return std::nullopt;
  if (scale < kMinimumScale || scale > kMaximumScale) return std::nullopt;
  return scale;
}

// Takes one "key = value" line into the settings; false when it is not one.
bool TakeLine(std::string_view line, WindowSettings& settings) {
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  const std::string_view key = Trimmed(line.substr(0, equals));
  const std::string_view value = Trimmed(line.substr(equals + 1));
  if (key == "fullscreen") {
    settings.fullscreen = YesNo(value);
    return settings.fullscreen.has_value();
  }
  if (key == "aspect") {
    settings.aspect = AspectNamed(value);
    return settings.aspect.has_value();
  }
  if (key == "guides") {
    settings.guides = YesNo(value);
    return settings.guides.has_value();
  }
  if (key == "scale") {
    settings.scale = Scale(value);
    return settings.scale.has_value();
  }
  return false;
}

}  // namespace

ParsedSettings ParseWindowSettings(std::string_view text) {
  ParsedSettings parsed;
  int number = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++number;
    if (line.empty() || line.front() == '#') continue;
    if (!TakeLine(line, parsed.settings)) {
      return {{}, "line " + std::to_string(number) + ": \"" + std::string(line) + "\""};
    }
  }
  return parsed;
}

std::string FormatWindowSettings(const WindowSettings& settings) {
  std::string text;
  if (settings.fullscreen)
    text += std::string("fullscreen = ") + (*settings.fullscreen ? "yes" : "no") + "\n";
  if (settings.aspect) text += "aspect = " + std::string(AspectName(*settings.aspect)) + "\n";
  if (settings.scale) text += "scale = " + std::to_string(*settings.scale) + "\n";
  if (settings.guides) text += std::string("guides = ") + (*settings.guides ? "yes" : "no") + "\n";
  return text;
}

std::string SettingsPath(const char* config_home, const char* home) {
  constexpr std::string_view kFile = "/glyphora/window.conf";
  if (config_home && config_home[0] == '/') return config_home + std::string(kFile);
  if (home && home[0] == '/') return home + std::string("/.config") + std::string(kFile);
  return {};
}

std::string_view AspectName(pc::PictureAspect aspect) {
  return aspect == pc::PictureAspect::kFourThree ? "4:3" : "square";
}

std::optional<pc::PictureAspect> AspectNamed(std::string_view name) {
  if (name == "square") return pc::PictureAspect::kSquare;
  if (name == "4:3") return pc::PictureAspect::kFourThree;
  return std::nullopt;
}

}  // namespace window
