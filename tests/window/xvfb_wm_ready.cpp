// Waits until the window manager maps new windows: maps a small window of its
// own and waits for it to be mapped, trying with a fresh window each second.
// A manager that has announced itself on the root window may still be taking
// over the screen, and a window mapped in that moment is never managed (its
// program then waits for the map without end).
//   xvfb_wm_ready [SECONDS]    exit 0 once a window was mapped, 1 after SECONDS
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// True when the window was mapped within the time given.
bool MappedWithin(Display* display, Window window, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (true) {
    while (XPending(display) > 0) {
      XEvent event{};
      XNextEvent(display, &event);
      if (event.type == MapNotify && event.xmap.window == window) return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(left.count()));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "xvfb_wm_ready: cannot open the display\n");
    return 2;
  }
  for (int attempt = 0; attempt < seconds; ++attempt) {
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 16, 16, 0, 0, 0);
    XSelectInput(display, window, StructureNotifyMask);
    XMapWindow(display, window);
    XFlush(display);
    const bool mapped = MappedWithin(display, window, std::chrono::seconds(1));
    XDestroyWindow(display, window);
    XSync(display, False);
    if (mapped) {
      XCloseDisplay(display);
      return 0;
    }
  }
  std::fprintf(stderr, "xvfb_wm_ready: the window manager mapped no window in %d s\n", seconds);
  XCloseDisplay(display);
  return 1;
}
