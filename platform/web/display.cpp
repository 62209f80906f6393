// The canvas and its frames: video memory, the mode switch, the DAC ports,
// and presenting the screen scaled into the canvas through the same frame
// conversion as the window PC.
#include <emscripten.h>

#include <string>
#include <vector>

#include "platform/devices.h"
#include "platform/frame_conversion.h"
#include "platform/pc.h"
#include "platform/web/web_pc.h"

namespace {

EM_JS(int, CanvasWidth, (), { return GlyphWeb.canvasWidth(); });
EM_JS(int, CanvasHeight, (), { return GlyphWeb.canvasHeight(); });
EM_JS(int, PageWantsFourThree, (), { return GlyphWeb.fourThree(); });
EM_JS(int, TakeCanvasResized, (), { return GlyphWeb.takeResized(); });
EM_JS(int, TakeFrameDue, (), { return GlyphWeb.takeFrameDue(); });
EM_JS(void, AskForFrame, (), { GlyphWeb.askForFrame(); });
EM_JS(void, PutCanvasPixels, (const std::uint32_t* pixels, int width, int height),
      { GlyphWeb.putPixels(pixels, width, height); });
EM_JS(void, ShowCanvas, (int shown), { GlyphWeb.showCanvas(shown); });
EM_JS(void, SetCanvasPointer, (int shown), { GlyphWeb.setPointerShown(shown); });
EM_JS(void, SetPageTitle, (const char* title), { GlyphWeb.setTitle(UTF8ToString(title)); });

// Canvas pixels are RGBA bytes in memory: red lowest in a little-endian word.
constexpr frames::PixelLayout kCanvasLayout{0, 8, 16, 0xFF000000u};

struct Display {
  bool shown = false;
  bool repaint = false;
  int pointer_shown = -1;  // what the canvas's pointer was last set to
  std::vector<std::uint32_t> pixels;
  pc::ShownPicture presented;
};

Display& TheDisplay() {
  static Display display;
  return display;
}

bool FrameChanged() {
  return pc::PictureChanged(TheDisplay().presented, pc::TheMachine());
}

// The page's choice: square pixels, or 4:3 as a VGA monitor showed the mode.
frames::PixelAspect CanvasAspect() {
  return PageWantsFourThree() ? frames::kFourThreePixels : frames::kSquarePixels;
}

frames::Letterbox CanvasLetterbox() {
  return frames::ChooseLetterbox(CanvasWidth(), CanvasHeight(), CanvasAspect());
}

void Present() {
  auto& display = TheDisplay();
  const auto& machine = pc::TheMachine();
  const int width = CanvasWidth();
  const int height = CanvasHeight();
  if (width <= 0 || height <= 0) return;
  display.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const frames::ColourTable colours = frames::BuildColourTable(machine.dac, kCanvasLayout);
  const frames::PixelTarget target{display.pixels, width, height, width};
  frames::ConvertFrame(machine.video, colours,
                       frames::ChooseLetterbox(width, height, CanvasAspect()),
                       frames::BorderPixel(kCanvasLayout), target);
  PutCanvasPixels(display.pixels.data(), width, height);
  pc::RememberPicture(display.presented, machine);
  display.repaint = false;
}

}  // namespace

namespace web {

FrameState PresentIfDue() {
  auto& display = TheDisplay();
  if (TakeCanvasResized()) display.repaint = true;
  if (!display.shown || (!display.repaint && !FrameChanged())) return FrameState::kClean;
  if (!TakeFrameDue()) {
    AskForFrame();
    return FrameState::kDue;
  }
  Present();
  return FrameState::kPresented;
}

void ApplyPointerVisibility() {
  auto& display = TheDisplay();
  const int shown = pc::PointerShown(pc::TheMachine().mouse) ? 1 : 0;
  if (shown == display.pointer_shown) return;
  SetCanvasPointer(shown);
  display.pointer_shown = shown;
}

void ScreenPointAt(int canvas_x, int canvas_y, int& screen_x, int& screen_y) {
  const auto point = frames::ScreenPointFromWindow(CanvasLetterbox(), canvas_x, canvas_y);
  screen_x = point.x;
  screen_y = point.y;
}

}  // namespace web

namespace pc {

std::span<std::uint8_t, kVideoBytes> VideoMemory() {
  return TheMachine().video;
}

// Mode 3 puts the canvas away and leaves the console panel; mode 13h shows
// the canvas again, cleared and with the BIOS colours.
void SetVideoMode(std::uint8_t mode) {
  auto& machine = TheMachine();
  auto& display = TheDisplay();
  if (!SetMachineVideoMode(machine, mode)) {
    display.shown = false;
    ShowCanvas(0);
    machine.mouse.buttons = 0;  // a release while the canvas is away never arrives
    return;
  }
  display.shown = true;
  display.repaint = true;
  ShowCanvas(1);
}

void OutPort(std::uint16_t port, std::uint8_t value) {
  WriteDacPort(TheMachine().dac, port, value);
}

void SetWindowTitle(std::string_view title) {
  SetPageTitle(std::string(title).c_str());
}

// The page shows the picture its own way.
void SetWindowOptions(const WindowOptions&) {}

bool KeptGuidesShown() {
  return false;
}
void KeepGuidesShown(bool) {}

// The page shows the title beside the canvas.
void SetTitleFont(std::span<const std::uint8_t>) {}

}  // namespace pc
