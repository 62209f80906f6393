#include "platform/polled_mouse.h"

#include "platform/pc.h"

namespace pc {

MouseState MouseDriverState() {
  return PollMouseState(AnswerMousePoll(), TheMachine().mouse);
}

MousePressState MouseDriverPressState(std::uint16_t button) {
  return PollButtonPresses(AnswerMousePoll(), TheMachine().mouse, button);
}

}  // namespace pc
