#include "platform/window/display_connection.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

namespace window {

namespace {

::Display*& WatchedDisplay() {
  static ::Display* display = nullptr;
  return display;
}

}  // namespace

bool WatchConnectionOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    return false;
  }
  WatchedDisplay() = info.info.x11.display;
  return WatchedDisplay() != nullptr;
}

bool ConnectionWatched() {
  return WatchedDisplay() != nullptr;
}

bool AwaitConnection(int timeout_ms) {
  ::Display* display = WatchedDisplay();
  if (!display) return false;
  // Sends what is unsent and reads what has come: a reply read meanwhile (a
  // frame's sync) may have brought events along that are no longer waiting
  // on the connection.
  if (XPending(display) > 0) return true;
  pollfd watched{XConnectionNumber(display), POLLIN, 0};
  return ::poll(&watched, 1, timeout_ms < 0 ? -1 : timeout_ms) > 0;
}

}  // namespace window
