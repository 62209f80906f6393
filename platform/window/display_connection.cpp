#include "platform/window/display_connection.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include <array>

namespace window {

namespace {

::Display*& WatchedDisplay() {
  static ::Display* display = nullptr;
  return display;
}

::Window& WatchedWindow() {
  static ::Window window = 0;
  return window;
}

}  // namespace

bool WatchConnectionOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    return false;
  }
  ::Display* display = info.info.x11.display;
  if (display == nullptr) return false;
  WatchedDisplay() = display;
  WatchedWindow() = info.info.x11.window;
  XSetWindowBackground(display, WatchedWindow(), BlackPixel(display, DefaultScreen(display)));
  return true;
}

bool ConnectionWatched() {
  return WatchedDisplay() != nullptr;
}

bool AwaitConnection(int timeout_ms, int also_fd) {
  ::Display* display = WatchedDisplay();
  if (!display) return false;
  // Sends what is unsent and reads what has come: a reply read meanwhile (a
  // frame's sync) may have brought events along that are no longer waiting
  // on the connection.
  if (XPending(display) > 0) return true;
  std::array<pollfd, 2> watched{{{XConnectionNumber(display), POLLIN, 0}, {also_fd, POLLIN, 0}}};
  const nfds_t count = also_fd >= 0 ? 2 : 1;
  return ::poll(watched.data(), count, timeout_ms < 0 ? -1 : timeout_ms) > 0;
}

void ClearWindowArea(int left, int top, int width, int height) {
  ::Display* display = WatchedDisplay();
  if (!display || width <= 0 || height <= 0) return;
  XClearArea(display, WatchedWindow(), left, top, static_cast<unsigned>(width),
             static_cast<unsigned>(height), False);
}

}  // namespace window
