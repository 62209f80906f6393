// The program's end and the command interpreter it may run: the window is
// put away first, the terminal is the one the program was started from.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/pc.h"
#include "platform/window/window_pc.h"

namespace window {

namespace {

constexpr int kExecFailed = 127;

std::string InterpreterPath() {
  for (const char* name : {"COMSPEC", "SHELL"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return "/bin/sh";
}

// While the child runs it owns the terminal: Ctrl+C and Ctrl+\ are its own,
// not ours.
struct SignalsSet {
  struct sigaction interrupt {};
  struct sigaction quit {};
};

SignalsSet IgnoreTerminalSignals() {
  SignalsSet saved;
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &saved.interrupt);
  sigaction(SIGQUIT, &ignore, &saved.quit);
  return saved;
}

void RestoreSignals(const SignalsSet& saved) {
  sigaction(SIGINT, &saved.interrupt, nullptr);
  sigaction(SIGQUIT, &saved.quit, nullptr);
}

// In the child: runs the interpreter, or reports errno through the pipe.
// Only async-signal-safe calls here: the argument list is made before fork.
[[noreturn]] void ExecInterpreter(char* const argv[], int report_fd, const SignalsSet& saved) {
  RestoreSignals(saved);
  ::execvp(argv[0], argv);
  const int error = errno;
  [[maybe_unused]] const auto written = ::write(report_fd, &error, sizeof(error));
  ::_exit(kExecFailed);
}

// True when the exec in the child failed (it wrote its errno).
bool ExecFailed(int report_fd) {
  int error = 0;
  ssize_t got = 0;
  do {
    got = ::read(report_fd, &error, sizeof(error));
  } while (got < 0 && errno == EINTR);
  return got > 0;
}

// How long an interpreter has to end when the editor is ended under it.
constexpr int kChildEndPolls = 200;
constexpr useconds_t kChildEndPollUs = 10'000;

// The editor is ending while its interpreter runs: the interpreter goes first,
// as when its terminal closes (an interactive shell ignores SIGTERM but ends
// at SIGHUP, and hangs up its own jobs), and is killed if it lingers.
void EndChild(pid_t child) {
  ::kill(child, SIGHUP);
  ::kill(child, SIGCONT);
  int status = 0;
  for (int poll = 0; poll < kChildEndPolls; ++poll) {
    const pid_t done = ::waitpid(child, &status, WNOHANG);
    if (done == child || (done < 0 && errno != EINTR)) return;
    ::usleep(kChildEndPollUs);
  }
  ::kill(child, SIGKILL);
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

bool WaitForChild(pid_t child) {
  int status = 0;
  pid_t done = 0;
  do {
    done = ::waitpid(child, &status, 0);
    if (done < 0 && errno == EINTR && SignalNoted()) {
      EndChild(child);
      TakePendingSignal();
    }
  } while (done < 0 && errno == EINTR);
  return done == child;
}

bool RunAndWait(std::string path) {
  char* const argv[] = {path.data(), nullptr};
  int report[2] = {-1, -1};
  if (::pipe2(report, O_CLOEXEC) != 0) return false;
  const SignalsSet saved = IgnoreTerminalSignals();
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(report[0]);
    ExecInterpreter(argv, report[1], saved);
  }
  ::close(report[1]);
  bool ran = false;
  if (child > 0) {
    const bool failed = ExecFailed(report[0]);
    ran = WaitForChild(child) && !failed;
  }
  ::close(report[0]);
  RestoreSignals(saved);
  return ran;
}

}  // namespace

}  // namespace window

namespace pc {

void ExitProgram(int code) {
  std::cout.flush();
  std::cerr.flush();
  window::TidyDown();
  std::exit(code);
}

void RunTimeError(int code, std::string_view operation, std::string_view file) {
  window::HideWindow();
  std::cerr << "Runtime error " << code << " at " << operation << ": " << file << '\n';
  ExitProgram(code);
}

bool RunCommandInterpreter() {
  const bool was_shown = window::WindowShown();
  window::HideWindow();
  std::cout.flush();
  std::fflush(stdout);
  termios terminal{};
  const bool on_terminal = ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &terminal) == 0;
  const bool ran = window::RunAndWait(window::InterpreterPath());
  if (on_terminal) ::tcsetattr(STDIN_FILENO, TCSANOW, &terminal);
  window::DropPendingInput();
  if (was_shown) window::ShowWindow();
  return ran;
}

}  // namespace pc
