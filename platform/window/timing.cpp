// Real time: the clock, the retrace bit of the input status port, and delays
// during which the window keeps responding.
#include <algorithm>
#include <chrono>

#include "platform/pc.h"
#include "platform/retrace.h"
#include "platform/time_units.h"
#include "platform/window/window_pc.h"

namespace window {

std::uint64_t NowUs() {
  using Clock = std::chrono::steady_clock;
  static const Clock::time_point start = Clock::now();
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
}

}  // namespace window

namespace pc {

std::uint8_t InPort(std::uint16_t port) {
  if (port != kPortInputStatus) return 0xFF;
  return InVerticalRetrace(window::NowUs()) ? kStatusRetraceBit : 0;
}

void Delay(std::uint32_t delay_ms) {
  const std::uint64_t deadline = window::NowUs() + std::uint64_t{delay_ms} * 1000;
  for (;;) {
    const window::Service service = window::ServiceWindow();
    if (service.input) window::KeepNewsForPolls();
    window::ReleaseSeenClicks();  // also a release that arrives while the delay runs
    const std::uint64_t now = window::NowUs();
    if (now >= deadline) return;
    const int left_ms = pc::MsCovering(deadline - now);
    const int idle_ms = window::IdleWaitMs(service.frame);
    if (window::WaitForEvents(idle_ms < 0 ? left_ms : std::min(left_ms, idle_ms))) {
      window::KeepNewsForPolls();
    }
  }
}

std::uint64_t ClockMs() {
  return window::NowUs() / 1000;
}

}  // namespace pc
