// The window and its frames: video memory, the mode switch, the DAC ports,
// and presenting the screen scaled into the window surface.
#include <SDL.h>
#include <errno.h>
#include <langinfo.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "fonts/codepage.h"
#include "platform/devices.h"
#include "platform/pc.h"
#include "platform/window/border_title.h"
#include "platform/window/display_connection.h"
#include "platform/window/window_pc.h"

namespace window {

namespace {

constexpr int kStartScale = 3;
constexpr std::uint64_t kFrameIntervalUs = 1'000'000 / 60;
constexpr std::uint64_t kTitleNoteUs = 2'000'000;

struct Display {
  SDL_Window* window = nullptr;
  bool shown = false;
  bool cursor_shown = true;  // what the window's pointer was last set to
  bool repaint = false;
  std::string title;
  int windowed_width = 0;  // the window's size before it went fullscreen
  int windowed_height = 0;
  std::string title_note;  // shown after the title until title_note_end_us
  std::uint64_t title_note_end_us = 0;
  SDL_Surface* staging = nullptr;  // for window surfaces that are not 8:8:8 in 32 bits
  pc::ShownPicture presented;
  frames::Letterbox
      drawn_box;  // where the picture was last drawn, in a surface of drawn_width x height
  int drawn_width = 0;
  int drawn_height = 0;
  std::uint64_t next_frame_us = 0;        // no frame is presented before then
  std::optional<fonts::Font> title_font;  // for the title in a fullscreen border
};

Display& TheDisplay() {
  static Display display;
  return display;
}

std::string DefaultTitle() {
  return TheChoices().program_name;
}

// The X11 window title is converted from the C library's character type: in
// the "C" one that programs start in, a title beyond ASCII (the dash in
// "NAME — untitled") is mangled or dropped. While the title is handed over, the
// person's own type is in force when it is UTF-8, else C.UTF-8; the rest of
// the program (and SDL's input method) keeps the type it had.
class Utf8CharacterType {
 public:
  Utf8CharacterType() {
    const char* before = std::setlocale(LC_CTYPE, nullptr);
    saved_ = before ? before : "C";
    if (std::setlocale(LC_CTYPE, "") && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) return;
    std::setlocale(LC_CTYPE, "C.UTF-8");
  }
  ~Utf8CharacterType() { std::setlocale(LC_CTYPE, saved_.c_str()); }
  Utf8CharacterType(const Utf8CharacterType&) = delete;
  Utf8CharacterType& operator=(const Utf8CharacterType&) = delete;

 private:
  std::string saved_;
};

std::string ShownTitle() {
  const auto& display = TheDisplay();
  return display.title_note.empty() ? display.title
                                    : display.title + " \u2014 " + display.title_note;
}

void ApplyTitle() {
  auto& display = TheDisplay();
  if (!display.window) return;
  const Utf8CharacterType utf8;
  SDL_SetWindowTitle(display.window, ShownTitle().c_str());
  // The border shows it too in fullscreen.
  if (TheChoices().fullscreen && display.title_font) display.repaint = true;
}

frames::PixelAspect PixelAspectOf(pc::PictureAspect aspect) {
  return aspect == pc::PictureAspect::kFourThree ? frames::kFourThreePixels : frames::kSquarePixels;
}

frames::Letterbox LetterboxFor(int width, int height) {
  return frames::ChooseLetterbox(width, height, PixelAspectOf(TheChoices().aspect));
}

// The window's size for a picture `scale` window pixels a screen column
// wide: 320 x 200 times the scale, or 4:3 (each row 1.2 times as tall).
void WindowSizeAtScale(int scale, int& width, int& height) {
  width = pc::kScreenWidth * scale;
  height = frames::PictureHeightAt(width, PixelAspectOf(TheChoices().aspect));
}

// The start scale: the one asked for, else 3 or the largest that fits the
// desktop when 3 does not.
int StartScale() {
  if (const auto asked = TheChoices().start_scale) return *asked;
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kStartScale;
  int scale = kStartScale;
  for (int width = 0, height = 0; scale > 1; --scale) {
    WindowSizeAtScale(scale, width, height);
    if (width <= desktop.w && height <= desktop.h) break;
  }
  return scale;
}

void SetMinimumSize() {
  int width = 0, height = 0;
  WindowSizeAtScale(1, width, height);
  SDL_SetWindowMinimumSize(TheDisplay().window, width, height);
}

bool FrameChanged() {
  return pc::PictureChanged(TheDisplay().presented, pc::TheMachine());
}

frames::PixelLayout LayoutOf(const SDL_PixelFormat& format) {
  return {format.Rshift, format.Gshift, format.Bshift, format.Amask};
}

bool DirectlyWritable(const SDL_PixelFormat& format) {
  return format.BytesPerPixel == 4 && format.Rloss == 0 && format.Gloss == 0 && format.Bloss == 0;
}

// Converts the machine's screen into a 32-bit surface of 8-bit components:
// the whole surface, or only the picture when the server paints the border.
// The line of the title in the fullscreen border, where it has room.
struct TitleLine {
  std::vector<std::uint8_t> codes;
  BorderLine line;
};
// GCC 12 warns, wrongly, that the string copies inlined here may overlap
// (-Wrestrict, GCC bug 105329); later versions and clang do not.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
std::optional<TitleLine> BorderTitleLine(const frames::Letterbox& box, int width, int height) {
  const auto& display = TheDisplay();
  if (!TheChoices().fullscreen || !display.title_font) return std::nullopt;
  TitleLine line;
  // The dash between the program and the name is not in the code page.
  std::string text = ShownTitle();
  for (std::size_t dash = text.find("\u2014"); dash != std::string::npos;
       dash = text.find("\u2014", dash)) {
    text.replace(dash, std::string("\u2014").size(), "-");
  }
  line.codes = fonts::CodesFromUtf8(text);
  const auto placed = PlaceBorderLine(*display.title_font, line.codes, box, width, height);
  if (!placed) return std::nullopt;
  line.line = *placed;
  return line;
}
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic pop
#endif

// Converts the machine's screen into a 32-bit surface of 8-bit components:
// the whole surface, or only the picture when the server paints the border;
// and the title's line into the border, where there is one.
void ConvertInto(SDL_Surface& surface, const frames::Letterbox& box, bool picture_only,
                 const std::optional<TitleLine>& title) {
  const auto& machine = pc::TheMachine();
  const frames::PixelLayout layout = LayoutOf(*surface.format);
  const frames::ColourTable colours = frames::BuildColourTable(machine.dac, layout);
  if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return;
  const int pitch = surface.pitch / 4;
  const frames::PixelTarget target{
      std::span(static_cast<std::uint32_t*>(surface.pixels),
                static_cast<std::size_t>(pitch) * static_cast<std::size_t>(surface.h)),
      surface.w, surface.h, pitch};
  if (picture_only) {
    frames::ConvertPicture(machine.video, colours, box, target);
  } else {
    frames::ConvertFrame(machine.video, colours, box, frames::BorderPixel(layout), target);
  }
  if (title) {
    DrawBorderLine(*TheDisplay().title_font, title->codes, title->line, colours,
                   frames::BorderPixel(layout), target);
  }
  if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
}

SDL_Surface* StagingSurface(int width, int height) {
  auto& display = TheDisplay();
  if (display.staging && (display.staging->w != width || display.staging->h != height)) {
    SDL_FreeSurface(display.staging);
    display.staging = nullptr;
  }
  if (!display.staging) {
    display.staging =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888);
  }
  return display.staging;
}

// On X the border is the window's black background, painted by the server:
// the surface's memory beside the picture is never touched (in fullscreen a
// good part of a megabyte), and only the picture is sent. The border is
// painted again when the picture moves or the window lost its picture.
void DrawPictureOnly(SDL_Surface& surface, const frames::Letterbox& box) {
  auto& display = TheDisplay();
  const bool moved = box != display.drawn_box || surface.w != display.drawn_width ||
                     surface.h != display.drawn_height;
  if (moved || display.repaint) {
    for (const frames::PixelRect& rect : frames::BorderRects(box, surface.w, surface.h)) {
      ClearWindowArea(rect.left, rect.top, rect.width, rect.height);
    }
  }
  display.drawn_box = box;
  display.drawn_width = surface.w;
  display.drawn_height = surface.h;
  const std::optional<TitleLine> title = BorderTitleLine(box, surface.w, surface.h);
  // The title's band is cleared across the window: a shorter title leaves
  // nothing of a longer one.
  if (title) ClearWindowArea(0, title->line.rect.top, surface.w, title->line.rect.height);
  ConvertInto(surface, box, true, title);
  const frames::PixelRect picture = frames::PictureRect(box, surface.w, surface.h);
  std::vector<SDL_Rect> shown = {{picture.left, picture.top, picture.width, picture.height}};
  if (title) {
    const frames::PixelRect& rect = title->line.rect;
    shown.push_back({rect.left, rect.top, rect.width, rect.height});
  }
  SDL_UpdateWindowSurfaceRects(display.window, shown.data(), static_cast<int>(shown.size()));
}

void DrawFrame() {
  auto& display = TheDisplay();
  SDL_Surface* surface = SDL_GetWindowSurface(display.window);
  if (!surface) return;
  const frames::Letterbox box = LetterboxFor(surface->w, surface->h);
  if (DirectlyWritable(*surface->format) && ConnectionWatched()) {
    DrawPictureOnly(*surface, box);
    return;
  }
  const std::optional<TitleLine> title = BorderTitleLine(box, surface->w, surface->h);
  if (DirectlyWritable(*surface->format)) {
    ConvertInto(*surface, box, false, title);
  } else if (SDL_Surface* staging = StagingSurface(surface->w, surface->h)) {
    ConvertInto(*staging, box, false, title);
    SDL_BlitSurface(staging, nullptr, surface, nullptr);
  }
  SDL_UpdateWindowSurface(display.window);
}

// Presents now, whatever the rate, and remembers what the window shows.
void Present() {
  auto& display = TheDisplay();
  const auto& machine = pc::TheMachine();
  DrawFrame();
  pc::RememberPicture(display.presented, machine);
  display.next_frame_us = NowUs() + kFrameIntervalUs;
  display.repaint = false;
}

[[noreturn]] void CannotOpenWindow(const std::string& reason) {
  std::cerr << "Cannot open the window: " << reason << '\n';
  TidyDown();
  std::exit(1);
}

[[noreturn]] void CannotOpenWindow() {
  CannotOpenWindow(SDL_GetError());
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// A Wayland driver tried without a compositor only complains on the terminal.
bool WorthTrying(const std::string& driver) {
  if (driver == "offscreen" || driver == "dummy" || driver == "evdev") return false;
  return driver != "wayland" || !Environment("WAYLAND_DISPLAY").empty();
}

std::string NoDisplayReason(const std::string& x_error) {
  const std::string display = Environment("DISPLAY");
  if (display.empty()) return "no display (DISPLAY is not set)";
  // SDL's own words for a server it cannot reach are "x11 not available".
  if (x_error.empty() || x_error == "x11 not available") {
    return "no display (cannot connect to the X server " + display + ")";
  }
  return x_error;
}

// Without a display SDL would fall back to a driver that draws into memory:
// the program would run on unseen, waiting for input that cannot come (the
// drivers offscreen and dummy, and evdev, which has no screen). Each driver
// that shows a window is tried instead (SDL_VIDEODRIVER may still name any),
// and with none the X driver's reason is the message.
void StartVideo() {
  if (!Environment("SDL_VIDEODRIVER").empty()) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) CannotOpenWindow();
    return;
  }
  std::string x_error;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string driver = SDL_GetVideoDriver(i);
    if (!WorthTrying(driver)) continue;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
    if (driver == "x11") x_error = SDL_GetError();
  }
  CannotOpenWindow(NoDisplayReason(x_error));
}

// The height of a window of the picture's shape at that width.
int ShapedHeight(int width) {
  return frames::PictureHeightAt(width, PixelAspectOf(TheChoices().aspect));
}

// A window of that width takes the picture's shape. The size is set even
// when the window seems to have it: a change asked for a moment ago may not
// have arrived yet.
void FitWindowToAspect(int width) {
  if (TheChoices().fullscreen) return;
  SDL_SetWindowSize(TheDisplay().window, width, ShapedHeight(width));
}

}  // namespace

bool WindowOpen() {
  return TheDisplay().window != nullptr;
}
bool WindowShown() {
  return TheDisplay().shown;
}

void OpenWindow() {
  auto& display = TheDisplay();
  if (display.window) return;
  // One thread and a plain window surface: no GPU context, no renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SDL takes no signals: Ctrl+C and termination signals end the program as
  // usual, after the save of last resort of a program that has one.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  const std::vector<std::string> start_environment = SetVideoStartEnvironment();
  StartVideo();
  UnsetVideoStartEnvironment(start_environment);
  WatchDisplayConnection();
  if (display.title.empty()) display.title = DefaultTitle();
  int width = 0, height = 0;
  WindowSizeAtScale(StartScale(), width, height);
  const Uint32 fullscreen = TheChoices().fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  {
    const Utf8CharacterType utf8;  // for the title
    display.window =
        SDL_CreateWindow(display.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | fullscreen);
  }
  if (!display.window) CannotOpenWindow();
  WatchConnectionOf(display.window);
  display.windowed_width = width;
  display.windowed_height = height;
  SetMinimumSize();
  if (!SDL_GetWindowSurface(display.window)) CannotOpenWindow();
  SDL_StartTextInput();
}

void ShowWindow() {
  auto& display = TheDisplay();
  if (!display.window || display.shown) return;
  SDL_ShowWindow(display.window);
  SDL_RaiseWindow(display.window);
  display.shown = true;
  Present();
  // The window comes up with what the machine held when it was shown (at
  // the mode switch, a cleared screen); the picture the program draws next
  // is shown as soon as it is drawn, not a frame later.
  display.next_frame_us = NowUs();
  ApplyPointerVisibility();
}

void HideWindow() {
  auto& display = TheDisplay();
  if (!display.window || !display.shown) return;
  SDL_HideWindow(display.window);
  display.shown = false;
  pc::TheMachine().mouse.buttons = 0;  // a release while hidden never arrives
}

FrameState PresentIfDue() {
  auto& display = TheDisplay();
  if (!display.shown || (!display.repaint && !FrameChanged())) return FrameState::kClean;
  if (UsUntilFrameDue() > 0) return FrameState::kDue;
  Present();
  return FrameState::kPresented;
}

FrameState PresentAfterWait(FrameState before_wait) {
  // The program did not run while it waited: the picture it left is the one
  // it had, so only a frame that was due, or one the window lost, is shown.
  if (before_wait == FrameState::kClean && !TheDisplay().repaint) return FrameState::kClean;
  return PresentIfDue();
}

std::uint64_t UsUntilFrameDue() {
  const std::uint64_t due = TheDisplay().next_frame_us;
  const std::uint64_t now = NowUs();
  return now >= due ? 0 : due - now;
}

void RequestRepaint() {
  TheDisplay().repaint = true;
}

void ApplyPointerVisibility() {
  auto& display = TheDisplay();
  if (!display.window) return;
  const bool shown = pc::PointerShown(pc::TheMachine().mouse);
  if (shown == display.cursor_shown) return;
  SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
  display.cursor_shown = shown;
}

frames::ScreenPoint ScreenPointAt(int window_x, int window_y) {
  int width = 0, height = 0;
  SDL_GetWindowSize(TheDisplay().window, &width, &height);
  return frames::ScreenPointFromWindow(LetterboxFor(width, height), window_x, window_y);
}

void ToggleFullscreen() {
  auto& display = TheDisplay();
  const bool fullscreen = !TheChoices().fullscreen;
  ChooseFullscreen(fullscreen);
  if (!display.window) return;
  // The window manager gives the window its new size later: the size it had
  // as a window is the one to keep in mind.
  if (fullscreen)
    SDL_GetWindowSize(display.window, &display.windowed_width, &display.windowed_height);
  SDL_SetWindowFullscreen(display.window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // The aspect may have changed while fullscreen.
  if (!fullscreen) FitWindowToAspect(display.windowed_width);
  RequestRepaint();
}

void ToggleAspect() {
  auto& display = TheDisplay();
  const bool four_three = TheChoices().aspect == pc::PictureAspect::kFourThree;
  ChooseAspect(four_three ? pc::PictureAspect::kSquare : pc::PictureAspect::kFourThree);
  if (!display.window) return;
  SetMinimumSize();
  int width = 0, height = 0;
  SDL_GetWindowSize(display.window, &width, &height);
  FitWindowToAspect(width);
  RequestRepaint();
}

void ShowTitleNote(const std::string& note) {
  auto& display = TheDisplay();
  display.title_note = note;
  display.title_note_end_us = NowUs() + kTitleNoteUs;
  ApplyTitle();
}

std::optional<std::uint64_t> UsUntilTitleNoteEnds() {
  const auto& display = TheDisplay();
  if (display.title_note.empty()) return std::nullopt;
  const std::uint64_t now = NowUs();
  return now >= display.title_note_end_us ? 0 : display.title_note_end_us - now;
}

void EndTitleNoteWhenDue() {
  const auto left = UsUntilTitleNoteEnds();
  if (!left || *left > 0) return;
  TheDisplay().title_note.clear();
  ApplyTitle();
}

bool CurrentPointer(frames::ScreenPoint& point) {
  auto& display = TheDisplay();
  if (!display.window || SDL_GetMouseFocus() != display.window) return false;
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  point = ScreenPointAt(x, y);
  return true;
}

void TidyDown() {
  CloseSpeaker();
  // The window and the X connections go with the process. Destroying the
  // window and quitting SDL at exit now and then ended the program with an X
  // error (a message SDL sends to its own window arriving after the window
  // was gone) in place of the program's own exit code; and run from an exit
  // handler after the X server had gone, it waited forever on the dead link.
  std::fflush(stdout);
}

}  // namespace window

namespace pc {

std::span<std::uint8_t, kVideoBytes> VideoMemory() {
  return TheMachine().video;
}

void SetVideoMode(std::uint8_t mode) {
  if (!SetMachineVideoMode(TheMachine(), mode)) {
    window::HideWindow();
    return;
  }
  window::OpenWindow();
  window::ShowWindow();
  window::RequestRepaint();
}

void OutPort(std::uint16_t port, std::uint8_t value) {
  WriteDacPort(TheMachine().dac, port, value);
}

void SetTitleFont(std::span<const std::uint8_t> font_bytes) {
  auto& display = window::TheDisplay();
  display.title_font = window::BorderFontFromBytes(font_bytes);
  display.repaint = true;
}

void SetWindowTitle(std::string_view title) {
  auto& display = window::TheDisplay();
  display.title = title;
  window::ApplyTitle();
}

}  // namespace pc
