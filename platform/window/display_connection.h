// The window's connection to the X server: watched by the waits themselves,
// and painting the window's border black on the server's side.
#pragma once

struct SDL_Window;

namespace window {

// Watches the connection the window was made on, when it is an X one, and
// gives the window a black background, which the server paints wherever the
// window is exposed or grows; true then. False for a window of another video
// driver (or when SDL does not say), whose waits stay SDL's own and whose
// border is drawn into its surface.
bool WatchConnectionOf(SDL_Window* window);

// True once a window's X connection is watched.
bool ConnectionWatched();

// Sends what the connection holds unsent, then waits until events are
// there to be taken (already read, or on their way to be read) or `also_fd`
// (when not negative) turns readable. Waits up to timeout_ms (forever when
// negative); false when that time passed, or a signal or a fault ended the
// wait, with nothing there.
bool AwaitConnection(int timeout_ms, int also_fd);

// Has the server paint that part of the watched window black (its
// background), without a client's pixels.
void ClearWindowArea(int left, int top, int width, int height);
}  // namespace window
