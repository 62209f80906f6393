// What the files of the window PC offer one another. Each file keeps its own
// state: the window and its frames (display.cpp), the events and the poll
// rule (events.cpp), the speaker (speaker.cpp), time (timing.cpp), the text
// console (console.cpp) and the program's end and child processes
// (program.cpp).
#pragma once

#include <cerrno>  // program_invocation_short_name
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/frame_conversion.h"
#include "platform/pc.h"

namespace window {

// ---- The window's own choices (window_choices.cpp) ----

struct Choices {
  std::string program_name = program_invocation_short_name;
  bool fullscreen = false;
  pc::PictureAspect aspect = pc::PictureAspect::kSquare;
  std::optional<int> start_scale;  // none: 3, or the largest that fits the desktop
  bool keep = false;               // the person asked to keep the settings
  std::optional<bool> guides;      // the editors' guides; none: never chosen
};
const Choices& TheChoices();
// Change one choice; kept in the settings file when the person asked for it
// (a failure to write says why on standard error and changes nothing else).
void ChooseFullscreen(bool fullscreen);
void ChooseAspect(pc::PictureAspect aspect);

// ---- The environment of the video start (start_environment.cpp) ----

// Sets the variables that keep SDL's video start to what the first frame
// needs (video_start.h), making the Compose cache's directory; returns the
// names of those it set.
std::vector<std::string> SetVideoStartEnvironment();
// Takes them away again, so that what the program runs later (the command
// interpreter) has the environment the program was started with.
void UnsetVideoStartEnvironment(const std::vector<std::string>& names);

// ---- Time (timing.cpp) ----

// Microseconds of real time since the program started.
std::uint64_t NowUs();

// ---- Window and frames (display.cpp) ----

// True once the window exists (the first mode 13h made it).
bool WindowOpen();
// True while the window is on the screen.
bool WindowShown();
// Makes the window, hidden; ends the program with a message where no window
// can be opened. Does nothing when the window exists.
void OpenWindow();
// Puts the window on the screen and presents the frame at once.
void ShowWindow();
void HideWindow();

enum class FrameState {
  kClean,      // the window shows what the machine holds (or is hidden)
  kPresented,  // a changed frame was presented just now
  kDue,        // a changed frame waits for its turn (at most 60 frames a second)
};
// Presents the frame when the framebuffer or the colours differ from what the
// window shows (or the window asked for its picture) and a frame's time has
// passed since the last one.
FrameState PresentIfDue();
// PresentIfDue after a wait in which the program did not run, when the frame
// was `before_wait` before it: a clean picture is not looked through again.
FrameState PresentAfterWait(FrameState before_wait);
// Microseconds until a due frame may be presented.
std::uint64_t UsUntilFrameDue();
// The window lost its picture (exposed, resized): present it again.
void RequestRepaint();
// Shows or hides the pointer over the window as the mouse driver's counter
// says.
void ApplyPointerVisibility();
// The screen pixel under a window pixel.
frames::ScreenPoint ScreenPointAt(int window_x, int window_y);
// F11 and Alt+Enter: the window fills the desktop, or is a window again.
void ToggleFullscreen();
// F10: square pixels or 4:3; a window (not fullscreen) takes the new shape at
// its width.
void ToggleAspect();
// Shows a note after the title for a while (the screenshot's name).
void ShowTitleNote(const std::string& note);
// Microseconds until the title note is taken away; none when there is none.
std::optional<std::uint64_t> UsUntilTitleNoteEnds();
// Takes the title note away once its time is over.
void EndTitleNoteWhenDue();
// Where the pointer is over the window now, in screen pixels; none when SDL
// does not know.
bool CurrentPointer(frames::ScreenPoint& point);
// Readies the program's end: the speaker is closed; the window ends with
// the process. Safe to call more than once.
void TidyDown();

// ---- Events and polls (events.cpp) ----

// Handles every event waiting; true when input changed (pointer pixel,
// buttons, keys).
bool PumpEvents();
// Waits up to timeout_ms (forever when negative) for an event and handles it
// and any that follow; true when input changed.
bool WaitForEvents(int timeout_ms);
// One round of keeping the window alive: events, frame, pointer, speaker.
struct Service {
  bool input = false;
  FrameState frame = FrameState::kClean;
};
Service ServiceWindow();
// How long an idle wait may block: until a due frame, or a speaker top-up,
// else forever (negative).
int IdleWaitMs(FrameState frame);
// Throws away the input events waiting and releases the buttons.
void DropPendingInput();
// Time passes in a delay: a quick click whose press the program has already
// sampled is released now (also when the release arrives during the delay),
// so the program's next wait sees the button up.
void ReleaseSeenClicks();
// Input that a delay took (a release, a key) is news the program has not yet
// polled: its next polls answer before any of them waits.
void KeepNewsForPolls();

// ---- Screenshot (screenshot.cpp) ----

// F12: the 320 x 200 screen in the current colours as a PNG in the starting
// directory, named for the program and the time; says so in the title and on
// standard error, or says why not on standard error.
void TakeScreenshot();

// ---- The end from outside (ending.cpp) ----

// Ends the program as a signal that came meanwhile asks, after the save of
// last resort; returns when none came.
void TakePendingSignal();
// True once a signal that ends the program has come and waits to be taken.
bool SignalNoted();
// A descriptor that turns readable when a signal is noted, for a wait to
// watch; negative while no signal is caught.
int SignalNoteFd();
// True while the program has a save of last resort: waits that cannot watch
// SignalNoteFd then wake up often enough to take a signal soon.
bool LastResortSaveSet();
// Once the X connection is open: its loss runs the save of last resort and
// ends the program with exit code 1.
void WatchDisplayConnection();

// ---- Speaker (speaker.cpp, sound_library.cpp) ----

// Points the sound library's own error lines at nothing, where it is there;
// called before the sound device is opened.
void QuietenSoundLibrary();
// One line "PROGRAM: message" on standard error (window_choices.cpp).
void Warn(const std::string& message);

// Keeps the queued tone ahead of the sound device.
void TopUpSpeaker();
bool SpeakerSounding();
void CloseSpeaker();

}  // namespace window
