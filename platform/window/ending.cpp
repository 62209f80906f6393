// The program ended from outside: by a signal (the terminal closed, a
// logout, kill, Ctrl+C) or by the loss of the X connection. The program's save
// of last resort runs first, in the program's own flow: the signal handler
// only notes the signal, and the window PC's polls, delays and waits take the
// note (the note wakes a wait on the X connection; another wait never blocks
// for long while a save is set).
#include <SDL.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "platform/last_resort.h"
#include "platform/pc.h"
#include "platform/window/window_pc.h"

namespace window {

namespace {

constexpr int kExitDisplayLost = 1;

volatile sig_atomic_t pending_signal = 0;
// A byte is written to [1] when a signal is noted, so that a wait that
// watches [0] wakes; -1 before the signals are caught.
int signal_note_pipe[2] = {-1, -1};

extern "C" void NoteSignal(int signal_number) {
  const int saved_errno = errno;
  pending_signal = signal_number;
  if (signal_note_pipe[1] >= 0) {
    const char note = 1;
    [[maybe_unused]] const auto written = ::write(signal_note_pipe[1], &note, 1);
  }
  errno = saved_errno;
}

void OpenSignalNotePipe() {
  if (signal_note_pipe[0] >= 0) return;
  if (::pipe2(signal_note_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    signal_note_pipe[0] = signal_note_pipe[1] = -1;
  }
}

void CatchEndingSignals() {
  OpenSignalNotePipe();
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a blocking call returns and the note is taken
  for (const int signal_number : {SIGTERM, SIGHUP, SIGINT}) {
    struct sigaction old {};
    sigaction(signal_number, nullptr, &old);
    // A signal the starter told us to ignore (nohup, a background job's
    // Ctrl+C) stays ignored.
    if (old.sa_handler == SIG_IGN) continue;
    sigaction(signal_number, &action, nullptr);
  }
}

void RunSave() {
  pc::RunLastResortSave();
  std::cout.flush();
  std::cerr.flush();
}

[[noreturn]] void EndBySignal(int signal_number) {
  RunSave();
  TidyDown();
  struct sigaction usual {};
  usual.sa_handler = SIG_DFL;
  sigemptyset(&usual.sa_mask);
  sigaction(signal_number, &usual, nullptr);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, signal_number);
  sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
  ::raise(signal_number);
  ::_exit(128 + signal_number);  // only if the signal did not end us
}

// Xlib calls it when the connection is gone, and ends the process when it
// returns; the X calls of an exit handler would wait on the dead link, so the
// program ends here at once.
extern "C" int DisplayLost(Display*) {
  RunSave();
  std::fflush(nullptr);
  ::_exit(kExitDisplayLost);
}

}  // namespace

void TakePendingSignal() {
  const int signal_number = pending_signal;
  if (signal_number != 0) EndBySignal(signal_number);
}

bool SignalNoted() {
  return pending_signal != 0;
}

int SignalNoteFd() {
  return signal_note_pipe[0];
}

bool LastResortSaveSet() {
  return pc::LastResortSaveKept();
}

void WatchDisplayConnection() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && std::strcmp(driver, "x11") == 0) XSetIOErrorHandler(DisplayLost);
}

}  // namespace window

namespace pc {

void SetLastResortSave(LastResortSave save) {
  KeepLastResortSave(save);
  if (save != nullptr) window::CatchEndingSignals();
}

}  // namespace pc
