// The environment of SDL's video start: set for that start, then as the
// program found it again.
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "files/files.h"
#include "platform/window/video_start.h"
#include "platform/window/window_pc.h"

namespace window {

namespace {

bool RuntimeBusExists() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || runtime[0] != '/') return false;
  return files::LookUp(std::string(runtime) + "/bus") == 0;
}

VideoStartFacts TheVideoStartFacts() {
  return {std::getenv("XCOMPOSECACHE"), std::getenv("XDG_CACHE_HOME"),
          std::getenv("HOME"),          std::getenv("DBUS_SESSION_BUS_ADDRESS"),
          RuntimeBusExists(),           ::geteuid() == 0};
}

}  // namespace

std::vector<std::string> SetVideoStartEnvironment() {
  std::vector<std::string> names;
  for (const EnvironmentSetting& setting : VideoStartSettings(TheVideoStartFacts())) {
    // libX11 writes its cache only into a directory that is there, and
    // opens what it finds there: a pipe or a link planted in it would hold
    // or mislead the start, which then goes without the cache.
    if (setting.name == "XCOMPOSECACHE") {
      files::MakeDirectoriesFor(setting.value + "/");
      if (!files::IsOwnDirectoryOfFiles(setting.value)) continue;
    }
    if (::setenv(setting.name.c_str(), setting.value.c_str(), 1) == 0) {
      names.push_back(setting.name);
    }
  }
  return names;
}

void UnsetVideoStartEnvironment(const std::vector<std::string>& names) {
  for (const std::string& name : names) ::unsetenv(name.c_str());
}

}  // namespace window
