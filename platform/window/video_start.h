// What SDL's video start reads from the environment, chosen so that the
// window comes up without work its first frame never needs. Pure functions:
// the window PC sets the variables for the time of the start only.
//
// Two costs are left out. libX11 opens the input method by parsing the
// locale's Compose table (half a megabyte of text, a dozen milliseconds);
// with a cache directory it keeps the parsed table there and later starts
// read it back (it checks the cache against the table itself). And where
// there is no session bus, libdbus would start dbus-launch to make one when
// SDL connects: a bus made for us holds no service SDL asks for (a desktop's
// input method or screensaver lives on the desktop's own bus).
#pragma once

#include <string>
#include <vector>

namespace window {

// What the choice depends on: the environment as the program found it and
// two facts of the system.
struct VideoStartFacts {
  const char* compose_cache = nullptr;  // XCOMPOSECACHE
  const char* cache_home = nullptr;     // XDG_CACHE_HOME
  const char* home = nullptr;           // HOME
  const char* session_bus = nullptr;    // DBUS_SESSION_BUS_ADDRESS
  bool runtime_bus = false;             // $XDG_RUNTIME_DIR/bus exists
  bool root = false;                    // libX11 keeps no cache of its own for root
};

struct EnvironmentSetting {
  std::string name;
  std::string value;
  bool operator==(const EnvironmentSetting&) const = default;
};

// The directory of the Compose cache: glyphora/compose under XDG_CACHE_HOME
// when that is an absolute path, else under HOME's .cache; empty when
// neither gives one.
std::string ComposeCacheDirectory(const char* cache_home, const char* home);

// The variables to set for the video start, each one the person has not set:
// the Compose cache (not for root), and a session bus address that is refused
// at once where libdbus would otherwise launch a bus.
std::vector<EnvironmentSetting> VideoStartSettings(const VideoStartFacts& facts);

}  // namespace window
