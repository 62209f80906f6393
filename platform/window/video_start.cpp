#include "platform/window/video_start.h"

#include <string_view>

namespace window {
namespace {

// libdbus refuses an address of an unknown kind at once, without a launch.
constexpr std::string_view kNoSessionBus = "disabled:";

}  // namespace

std::string ComposeCacheDirectory(const char* cache_home, const char* home) {
  constexpr std::string_view kDirectory = "/glyphora/compose";
  if (cache_home && cache_home[0] == '/') return cache_home + std::string(kDirectory);
  if (home && home[0] == '/') return home + std::string("/.cache") + std::string(kDirectory);
  return {};
}

std::vector<EnvironmentSetting> VideoStartSettings(const VideoStartFacts& facts) {
  std::vector<EnvironmentSetting> settings;
  if (facts.compose_cache == nullptr && !facts.root) {
    const std::string directory = ComposeCacheDirectory(facts.cache_home, facts.home);
    if (!directory.empty()) settings.push_back({"XCOMPOSECACHE", directory});
  }
  if (facts.session_bus == nullptr && !facts.runtime_bus) {
    settings.push_back({"DBUS_SESSION_BUS_ADDRESS", std::string(kNoSessionBus)});
  }
  return settings;
}

}  // namespace window
