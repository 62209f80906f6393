// Measures what a window PC program costs, as a person would see it: how
// long after its start its window is mapped, how much of a core it takes
// while it waits for input, its peak resident memory, and how long after a
// press of the left button the window shows the answer (a change within 12
// screen pixels of the press).
//
//   window_footprint [--idle-seconds S] [--before X Y] [--press X Y] [--map-runs N]
//                    [--motion-seconds S] PROGRAM [ARGS...]
//
// --before presses once at (X, Y) before the timed press (to close a banner
// that would answer it). --motion-seconds measures the share of a core the
// program takes while the pointer moves over the window, a small step every
// 10 ms, within screen pixels that show the same thing (a panel's plain
// background), so that only the cost of taking the motion is seen.
//
// The map time is the median of N starts (default 5), since one start on a
// busy machine says little.
// Needs a running X server ($DISPLAY) and xdotool for the press. Prints one
// "name value" line per figure.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XInput2.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 200;
constexpr double kMapTimeoutS = 10;
constexpr double kSettleS = 1;
constexpr double kAnswerTimeoutS = 2;

struct Options {
  double idle_seconds = 10;
  int map_runs = 5;
  int press_x = 100;
  int press_y = 60;
  bool before = false;
  int before_x = 0;
  int before_y = 0;
  double motion_seconds = 0;
  std::vector<char*> program;  // ends with nullptr
};

double NowS() {
  using Clock = std::chrono::steady_clock;
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

[[noreturn]] void Fail(const std::string& message, pid_t child = 0) {
  std::fprintf(stderr, "window_footprint: %s\n", message.c_str());
  if (child > 0) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  std::exit(2);
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  int i = 1;
  for (; i < argc && argv[i][0] == '-'; ++i) {
    const std::string flag = argv[i];
    if (flag == "--idle-seconds" && i + 1 < argc) {
      options.idle_seconds = std::atof(argv[++i]);
    } else if (flag == "--map-runs" && i + 1 < argc) {
      options.map_runs = std::max(1, std::atoi(argv[++i]));
    } else if (flag == "--before" && i + 2 < argc) {
      options.before = true;
      options.before_x = std::atoi(argv[++i]);
      options.before_y = std::atoi(argv[++i]);
    } else if (flag == "--motion-seconds" && i + 1 < argc) {
      options.motion_seconds = std::atof(argv[++i]);
    } else if (flag == "--press" && i + 2 < argc) {
      options.press_x = std::atoi(argv[++i]);
      options.press_y = std::atoi(argv[++i]);
    } else {
      Fail("unknown option " + flag);
    }
  }
  if (i >= argc) {
    Fail("usage: window_footprint [--idle-seconds S] [--press X Y] [--map-runs N] PROGRAM...");
  }
  for (; i < argc; ++i) options.program.push_back(argv[i]);
  options.program.push_back(nullptr);
  return options;
}

pid_t Start(std::vector<char*>& argv) {
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[0], argv.data());
    std::perror(argv[0]);
    _exit(127);
  }
  if (child < 0) Fail("cannot fork");
  return child;
}

void Stop(pid_t child) {
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
}

// Waits up to timeout_s for the next X event.
bool NextEvent(Display* display, XEvent& event, double timeout_s) {
  const double end = NowS() + timeout_s;
  while (!XPending(display)) {
    const double left = end - NowS();
    if (left <= 0) return false;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(left * 1000) + 1);
  }
  XNextEvent(display, &event);
  return true;
}

std::optional<long> WindowPid(Display* display, Window window) {
  const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", True);
  if (pid_atom == None) return std::nullopt;
  Atom type = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  std::optional<long> pid;
  if (XGetWindowProperty(display, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                         &items, &after, &data) == Success &&
      data && items == 1 && format == 32) {
    pid = *reinterpret_cast<long*>(data);
  }
  if (data) XFree(data);
  return pid;
}

Window WaitForMap(Display* display, pid_t child, double start_s, double& map_s) {
  XEvent event;
  while (NextEvent(display, event, kMapTimeoutS - (NowS() - start_s))) {
    if (event.type != MapNotify) continue;
    const auto pid = WindowPid(display, event.xmap.window);
    if (!pid || *pid == child) {
      map_s = NowS() - start_s;
      return event.xmap.window;
    }
  }
  Fail("no window was mapped", child);
}

std::string ProcField(pid_t pid, const std::string& file, const std::string& key) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) == 0) return line.substr(key.size());
  }
  return {};
}

// User plus system time of a process, in seconds.
double CpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::stoull(field);
    if (i == 15) stime = std::stoull(field);
  }
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void Drain(Display* display, double seconds) {
  XEvent event;
  const double end = NowS() + seconds;
  while (NowS() < end) NextEvent(display, event, end - NowS());
}

struct Area {
  int x = 0, y = 0, width = 0, height = 0;
};

int ScaleOf(int width, int height) {
  return std::max(1, std::min(width / kScreenWidth, height / kScreenHeight));
}

// The window pixel at the centre of a screen pixel, through the letterbox.
std::pair<int, int> WindowPoint(int width, int height, int x, int y) {
  const int scale = ScaleOf(width, height);
  const int left = (width - kScreenWidth * scale) / 2;
  const int top = (height - kScreenHeight * scale) / 2;
  return {left + x * scale + scale / 2, top + y * scale + scale / 2};
}

// The window pixels within kWatchRadius screen pixels of a window point: a
// small area is read back fast, so the answer is timed finely.
constexpr int kWatchRadius = 12;

Area WatchArea(int width, int height, std::pair<int, int> point) {
  const int reach = kWatchRadius * ScaleOf(width, height);
  const int x = std::max(0, point.first - reach), y = std::max(0, point.second - reach);
  return {x, y, std::min(width, point.first + reach + 1) - x,
          std::min(height, point.second + reach + 1) - y};
}

std::string WindowImage(Display* display, Window window, const Area& area) {
  XImage* image =
      XGetImage(display, window, area.x, area.y, area.width, area.height, AllPlanes, ZPixmap);
  if (!image) return {};
  std::string bytes(image->data, static_cast<std::size_t>(image->bytes_per_line) * area.height);
  XDestroyImage(image);
  return bytes;
}

bool SelectRawPresses(Display* display) {
  int opcode = 0, event = 0, error = 0;
  if (!XQueryExtension(display, "XInputExtension", &opcode, &event, &error)) return false;
  int major = 2, minor = 0;
  if (XIQueryVersion(display, &major, &minor) != Success) return false;
  unsigned char mask_bits[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(mask_bits, XI_RawButtonPress);
  XIEventMask mask{XIAllMasterDevices, sizeof(mask_bits), mask_bits};
  XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
  return true;
}

pid_t StartXdotool(std::vector<std::string> words) {
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  return Start(argv);
}

void RunXdotool(std::vector<std::string> words) {
  const pid_t tool = StartXdotool(std::move(words));
  waitpid(tool, nullptr, 0);
}

// The time from the press (as the server saw it) to the first window image
// that differs from the one before it, and the spacing of the images taken.
struct Answer {
  double press_s = -1;
  double resolution_s = 0;
};

// A press and release at a screen pixel, held as a person holds one.
void PressAt(Display* display, Window window, int x, int y) {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, window, &attributes);
  const auto point = WindowPoint(attributes.width, attributes.height, x, y);
  RunXdotool({"xdotool", "mousemove", "--window", std::to_string(window),
              std::to_string(point.first), std::to_string(point.second), "mousedown", "1"});
  Drain(display, 0.12);
  RunXdotool({"xdotool", "mouseup", "1"});
  Drain(display, 0.5);
}

// The program's share of a core while the pointer moves to and fro over
// window pixels of one screen pixel row, within (x, y) .. (x + 20, y).
double MotionCpuPercent(Display* display, Window window, pid_t child, const Options& options) {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, window, &attributes);
  const auto [left, top] =
      WindowPoint(attributes.width, attributes.height, options.press_x, options.press_y);
  Drain(display, 0.3);
  const double cpu_before = CpuSeconds(child);
  const double start_s = NowS();
  int step = 0;
  while (NowS() - start_s < options.motion_seconds) {
    // Moved by the server itself, so no helper's start-up is in the way.
    XWarpPointer(display, None, window, 0, 0, 0, 0,
                 left + (step % 40 < 20 ? step % 20 : 20 - step % 20), top);
    XFlush(display);
    ++step;
    Drain(display, 0.01);
  }
  const double elapsed_s = NowS() - start_s;
  return (CpuSeconds(child) - cpu_before) / elapsed_s * 100;
}

Answer MeasurePress(Display* display, Window window, const Options& options, bool raw_presses) {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, window, &attributes);
  const auto point =
      WindowPoint(attributes.width, attributes.height, options.press_x, options.press_y);
  const Area area = WatchArea(attributes.width, attributes.height, point);
  RunXdotool({"xdotool", "mousemove", "--window", std::to_string(window),
              std::to_string(point.first), std::to_string(point.second)});
  Drain(display, 0.3);
  const std::string before = WindowImage(display, window, area);
  const double sent_s = NowS();
  // Not waited for here: the press is timed by the server's raw event.
  const pid_t clicker = StartXdotool({"xdotool", "click", "1"});
  double pressed_s = sent_s;
  if (raw_presses) {
    XEvent event;
    while (NextEvent(display, event, kAnswerTimeoutS)) {
      if (event.type == GenericEvent && event.xcookie.evtype == XI_RawButtonPress) {
        pressed_s = NowS();
        break;
      }
    }
  }
  Answer answer;
  double last_s = pressed_s;
  while (NowS() - pressed_s < kAnswerTimeoutS) {
    const std::string now = WindowImage(display, window, area);
    const double taken_s = NowS();
    if (now != before) {
      answer.press_s = std::max(0.0, taken_s - pressed_s);
      answer.resolution_s = taken_s - last_s;
      break;
    }
    last_s = taken_s;
  }
  waitpid(clicker, nullptr, 0);
  return answer;
}

}  // namespace

int main(int argc, char** argv) {
  Options options = ParseOptions(argc, argv);
  Display* display = XOpenDisplay(nullptr);
  if (!display) Fail("cannot open the X display");
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  const bool raw_presses = SelectRawPresses(display);
  XSync(display, False);

  std::vector<double> map_times;
  for (int run = 1; run < options.map_runs; ++run) {
    double map_s = 0;
    const pid_t child = Start(options.program);
    WaitForMap(display, child, NowS(), map_s);
    map_times.push_back(map_s);
    Stop(child);
  }
  const double start_s = NowS();
  const pid_t child = Start(options.program);
  double map_s = 0;
  const Window window = WaitForMap(display, child, start_s, map_s);
  map_times.push_back(map_s);
  std::sort(map_times.begin(), map_times.end());
  std::printf("map_ms %.1f\nmap_ms_fastest %.1f\nmap_ms_slowest %.1f\n",
              map_times[map_times.size() / 2] * 1000, map_times.front() * 1000,
              map_times.back() * 1000);
  std::fflush(stdout);

  Drain(display, kSettleS);
  const double cpu_before = CpuSeconds(child);
  Drain(display, options.idle_seconds);
  const double cpu_after = CpuSeconds(child);
  std::printf("idle_cpu_percent %.2f\n", (cpu_after - cpu_before) / options.idle_seconds * 100);
  std::printf("threads %s\n", ProcField(child, "status", "Threads:\t").c_str());
  std::fflush(stdout);

  if (options.motion_seconds > 0) {
    std::printf("motion_cpu_percent %.2f\n", MotionCpuPercent(display, window, child, options));
    std::fflush(stdout);
  }
  if (options.before) PressAt(display, window, options.before_x, options.before_y);
  const Answer answer = MeasurePress(display, window, options, raw_presses);
  if (answer.press_s < 0) {
    std::printf("press_ms none\n");
  } else {
    std::printf("press_ms %.1f\npress_resolution_ms %.1f\n", answer.press_s * 1000,
                answer.resolution_s * 1000);
  }
  if (!raw_presses) std::printf("press_timed_from sending\n");

  const std::string peak_kib = ProcField(child, "status", "VmHWM:");
  std::printf("peak_rss_kib %ld\n", std::strtol(peak_kib.c_str(), nullptr, 10));
  Stop(child);
  XCloseDisplay(display);
  return 0;
}
