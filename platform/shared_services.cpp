// The services that both emulated PCs provide in the same way: the mouse
// driver's counted show and hide and its ranges.
#include "platform/devices.h"
#include "platform/pc.h"

namespace pc {

void MouseDriverReset() {
  ResetMouseDriver(TheMachine().mouse);
}

void MouseDriverShow() {
  auto& mouse = TheMachine().mouse;
  if (mouse.show_counter < 0) ++mouse.show_counter;
}

void MouseDriverHide() {
  --TheMachine().mouse.show_counter;
}

void MouseDriverSetColumnRange(std::uint16_t min, std::uint16_t max) {
  auto& mouse = TheMachine().mouse;
  mouse.column_min = min;
  mouse.column_max = max;
}

void MouseDriverSetRowRange(std::uint16_t min, std::uint16_t max) {
  auto& mouse = TheMachine().mouse;
  mouse.row_min = min;
  mouse.row_max = max;
}

}  // namespace pc
