// The window's connection to the X server, watched by the waits themselves.
#pragma once

struct SDL_Window;

namespace window {

// Watches the connection the window was made on, when it is an X one; true
// then. False for a window of another video driver (or when SDL does not
// say), whose waits stay SDL's own.
bool WatchConnectionOf(SDL_Window* window);

// True once a window's X connection is watched.
bool ConnectionWatched();

// Sends what the connection holds unsent, then waits until events are
// there to be taken (already read, or on their way to be read) or `also_fd`
// (when not negative) turns readable. Waits up to timeout_ms (forever when
// negative); false when that time passed, or a signal or a fault ended the
// wait, with nothing there.
bool AwaitConnection(int timeout_ms, int also_fd);
}  // namespace window
