// What the files of the web PC offer one another. The browser runs the
// program on one thread: the program's code runs until it waits, and every
// wait goes through the one yield point (yield.cpp), where the browser
// delivers input, draws and plays. Each file keeps its own state: the yield
// point and time (yield.cpp), the canvas and its frames (display.cpp), the
// pointer, the keys and the poll rule (input.cpp), the speaker (speaker.cpp),
// the console panel (console.cpp) and the program's end (program.cpp).
#pragma once

#include <cstdint>
#include <string_view>

namespace web {

// ---- The yield point and time (yield.cpp) ----

// Microseconds of real time since the page started the program.
std::uint64_t NowUs();
// Hands the thread to the browser until the next input event, console line,
// resize or due animation frame, or until timeout_ms have passed (no limit
// when negative). The only place where the program waits.
void Yield(int timeout_ms);

// ---- The canvas and its frames (display.cpp) ----

enum class FrameState {
  kClean,      // the canvas shows what the machine holds (or nothing is shown)
  kPresented,  // a changed frame was presented just now
  kDue,        // a changed frame waits for the next animation frame
};
// Presents the frame when the framebuffer or the colours differ from what
// the canvas shows (or the canvas lost its picture) and an animation frame
// has come since the last one; asks the browser for the next animation frame
// when a changed frame must wait for it.
FrameState PresentIfDue();
// Sets the canvas's pointer as the mouse driver's counter says.
void ApplyPointerVisibility();
// The screen pixel under a canvas pixel (canvas pixels, not page pixels).
void ScreenPointAt(int canvas_x, int canvas_y, int& screen_x, int& screen_y);

// ---- Input (input.cpp) ----

// Takes what happened since the last call: true when the input the program
// can see changed (pointer pixel, buttons, keys), or NoteNews was called.
bool TakeInputNews();
// News from the page outside the input (a file it asks the program to
// open): the polls answer at once, without waiting, until the program has
// been round its loop.
void NoteNews();
// One round of keeping the page alive: input news, the frame, the pointer.
struct Service {
  bool input = false;
  FrameState frame = FrameState::kClean;
};
Service ServicePage();
// Time passes in a delay: a quick click whose press the program has already
// sampled is released now, so its next wait sees the button up.
void ReleaseSeenClicks();
// Throws away the keys waiting and releases the buttons.
void DropPendingInput();

// ---- The console panel (console.cpp) ----

// Writes one line to the panel as an error.
void WriteErrorLine(std::string_view line);

// ---- Speaker (speaker.cpp) ----

// Ends the tone, if one sounds.
void SilenceSpeaker();

}  // namespace web
