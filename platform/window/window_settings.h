// The window's kept settings: a few "key = value" lines in
// $XDG_CONFIG_HOME/glyphora/window.conf, written only when the person asks
// for it. Pure functions: the files are read and written by the window PC.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/pc.h"

namespace window {

inline constexpr int kMinimumScale = 1;
inline constexpr int kMaximumScale = 8;

struct WindowSettings {
  std::optional<bool> fullscreen;
  std::optional<pc::PictureAspect> aspect;
  std::optional<int> scale;    // kMinimumScale..kMaximumScale
  std::optional<bool> guides;  // the editors' guides on the grid
};

struct ParsedSettings {
  WindowSettings settings;
  std::string damage;  // empty when the text was sound; else what was wrong, with its line
};

// Reads the lines "fullscreen = yes|no", "aspect = square|4:3",
// "scale = 1..8" and "guides = yes|no"; blank lines and lines starting with "#" are skipped. Any
// other line, key or value damages the whole text: no setting of it is
// taken.
ParsedSettings ParseWindowSettings(std::string_view text);

// The lines of the settings that are set, as ParseWindowSettings reads them.
std::string FormatWindowSettings(const WindowSettings& settings);

// The settings file: under XDG_CONFIG_HOME when that is an absolute path,
// else under HOME's .config; empty when neither gives one.
std::string SettingsPath(const char* config_home, const char* home);

// "square" or "4:3".
std::string_view AspectName(pc::PictureAspect aspect);
std::optional<pc::PictureAspect> AspectNamed(std::string_view name);

}  // namespace window
