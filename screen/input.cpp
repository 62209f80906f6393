#include "screen/input.h"

#include <optional>

#include "platform/pc.h"

namespace screen {

namespace {

struct InputState {
  std::uint16_t last_x = 0;
  std::uint16_t last_y = 0;
  std::optional<std::uint8_t> pending_scan_code;
};

InputState& State() {
  static InputState state;
  return state;
}

}  // namespace

void ResetState() {
  State() = InputState{};
}

void MouseReset(MouseResetForm form) {
  pc::MouseDriverReset();
  if (form == MouseResetForm::kConfinedAndShown) {
    pc::MouseDriverSetColumnRange(0, 636);
    pc::MouseDriverSetRowRange(0, 198);
    MouseShow();
  }
}

void MouseShow() {
  pc::MouseDriverShow();
}
void MouseHide() {
  pc::MouseDriverHide();
}
std::uint16_t MouseX() {
  return pc::MouseDriverState().column >> 1;
}
std::uint16_t MouseY() {
  return pc::MouseDriverState().row;
}
std::uint16_t MouseButtons() {
  return pc::MouseDriverState().buttons;
}

PointerSample SamplePointer() {
  PointerSample sample;
  sample.x = MouseX();
  sample.y = MouseY();
  const pc::MousePressState press = pc::MouseDriverPressState(0);
  sample.buttons = press.buttons;
  if (press.presses > 0 && (press.buttons & pc::kButtonLeft) != 0) {
    sample.x = static_cast<std::uint16_t>(press.column >> 1);
    sample.y = press.row;
  }
  return sample;
}

void WaitForButtonsUp() {
  while (MouseButtons() != 0) {
  }
}

void StoreLastPointer(std::uint16_t x, std::uint16_t y) {
  State().last_x = x;
  State().last_y = y;
}

bool MouseInRect(std::uint16_t width, std::uint16_t height, std::uint16_t x, std::uint16_t y) {
  const std::uint16_t px = State().last_x, py = State().last_y;
  // The sums are 16-bit as the comparison is, so they wrap as the driver's do.
  const auto right = static_cast<std::uint16_t>(x + width);
  const auto bottom = static_cast<std::uint16_t>(y + height);
  return x <= px && px < right && y <= py && py < bottom;
}

std::uint8_t ReadKey() {
  State().pending_scan_code.reset();
  return pc::DosFlushAndReadKey();
}

bool KeyWaiting() {
  return State().pending_scan_code.has_value() || pc::BiosKeyWaiting();
}

std::uint8_t TakeKey() {
  auto& pending = State().pending_scan_code;
  if (pending) {
    const std::uint8_t scan = *pending;
    pending.reset();
    return scan;
  }
  const std::uint16_t key = pc::BiosTakeKey();
  const auto character = static_cast<std::uint8_t>(key & 0xFF);
  if (character == 0) pending = static_cast<std::uint8_t>(key >> 8);
  return character;
}

}  // namespace screen
