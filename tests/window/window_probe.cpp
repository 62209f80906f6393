// A small program on the window PC for the real-window test: it enters
// graphics mode, sets a few colours, draws rectangles, waits for a left click
// with the pointer shown, marks the clicked pixel in white, sounds a click
// tone, and ends with the next key's character as its exit code.
//
// `window_probe shell` instead runs the command interpreter from graphics
// mode and, after the next key, ends with 1 when it ran and 2 when it could
// not be run. `window_probe close-request` polls the mouse until a close of
// the window is requested and ends with 3; `window_probe close-ends` lets a
// close end it while it waits for a key (exit code 0). `window_probe
// key-latch` waits for a press that one poll has seen, then for a key, and
// ends with 10 when the next poll finds the buttons up (the press was let go
// of during the key wait), 11 when it still finds one down.
#include <cstdint>
#include <string_view>

#include "platform/pc.h"

namespace {

constexpr std::uint8_t kRed = 1;        // 63, 0, 0 -> 255, 0, 0
constexpr std::uint8_t kGreen = 2;      // 0, 42, 0 -> 0, 170, 0
constexpr std::uint8_t kBlue = 3;       // 0, 0, 21 -> 0, 0, 85
constexpr std::uint8_t kWhite = 4;      // 63, 63, 63
constexpr std::uint8_t kMasked = 0x12;  // shown as kGreen through a PEL mask of 0Fh

void SetColour(std::uint8_t entry, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  pc::OutPort(pc::kPortDacWriteIndex, entry);
  pc::OutPort(pc::kPortDacData, red);
  pc::OutPort(pc::kPortDacData, green);
  pc::OutPort(pc::kPortDacData, blue);
}

void FillRect(int width, int height, int x, int y, std::uint8_t colour) {
  auto video = pc::VideoMemory();
  for (int row = y; row < y + height; ++row) {
    for (int column = x; column < x + width; ++column) {
      video[pc::kScreenWidth * row + column] = colour;
    }
  }
}

pc::MouseState WaitForButtons(bool pressed) {
  for (;;) {
    const pc::MouseState state = pc::MouseDriverState();
    if ((state.buttons != 0) == pressed) return state;
  }
}

[[noreturn]] void RunShell() {
  FillRect(320, 200, 0, 0, kRed);
  const bool ran = pc::RunCommandInterpreter();
  pc::DosFlushAndReadKey();
  pc::ExitProgram(ran ? 1 : 2);
}

[[noreturn]] void WaitForCloseRequest() {
  while (!pc::TakeCloseRequest()) pc::MouseDriverState();
  pc::ExitProgram(3);
}

[[noreturn]] void PressThenKey() {
  pc::MouseDriverReset();
  pc::MouseDriverShow();
  WaitForButtons(true);
  pc::DosFlushAndReadKey();
  pc::ExitProgram(pc::MouseDriverState().buttons == 0 ? 10 : 11);
}

[[noreturn]] void WaitForKeyOrClose() {
  pc::SetCloseEndsProgram(true);
  pc::DosFlushAndReadKey();
  pc::ExitProgram(4);
}

}  // namespace

int main(int argc, char** argv) {
  pc::SetWindowTitle("window probe");
  pc::SetVideoMode(pc::kModeGraphics);
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "shell") RunShell();
  if (mode == "close-request") WaitForCloseRequest();
  if (mode == "close-ends") WaitForKeyOrClose();
  if (mode == "key-latch") PressThenKey();
  pc::OutPort(pc::kPortPelMask, 0x0F);
  SetColour(kRed, 63, 0, 0);
  SetColour(kGreen, 0, 42, 0);
  SetColour(kBlue, 0, 0, 21);
  SetColour(kWhite, 63, 63, 63);
  FillRect(160, 100, 0, 0, kRed);
  FillRect(160, 100, 160, 0, kMasked);
  FillRect(160, 100, 0, 100, kBlue);

  pc::MouseDriverReset();
  pc::MouseDriverShow();
  const pc::MouseState click = WaitForButtons(true);
  WaitForButtons(false);
  pc::MouseDriverHide();
  pc::VideoMemory()[pc::kScreenWidth * click.row + click.column / 2] = kWhite;
  pc::MouseDriverShow();
  pc::SpeakerOn(200);
  pc::Delay(100);
  pc::SpeakerOff();
  pc::ExitProgram(pc::DosFlushAndReadKey());
}
