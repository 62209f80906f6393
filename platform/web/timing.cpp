// Time on the web PC: the retrace bit of the input status port, and delays
// during which the page keeps responding. Both wait through the yield point.
#include <algorithm>

#include "platform/pc.h"
#include "platform/retrace.h"
#include "platform/time_units.h"
#include "platform/web/web_pc.h"

namespace {

// Reads of the status port outside the retrace in a row before the program
// is let wait for the next one: a wait for the retrace reads it without pause.
constexpr int kStatusReadsBeforeWait = 16;

int status_reads_outside_retrace = 0;

// Milliseconds (at least 1) until the next vertical retrace begins.
int MsUntilRetrace(std::uint64_t now_us) {
  return std::max(1, pc::MsCovering(pc::UsUntilRetrace(now_us)));
}

}  // namespace

namespace pc {

std::uint8_t InPort(std::uint16_t port) {
  if (port != kPortInputStatus) return 0xFF;
  const std::uint64_t now = web::NowUs();
  if (InVerticalRetrace(now)) {
    status_reads_outside_retrace = 0;
    return kStatusRetraceBit;
  }
  if (++status_reads_outside_retrace < kStatusReadsBeforeWait) return 0;
  // The wait ends when the retrace begins; a browser's timer may wake a
  // little late, past the short retrace, and the program is in it all the
  // same, or a wait could miss every retrace.
  status_reads_outside_retrace = 0;
  web::Yield(MsUntilRetrace(now));
  return kStatusRetraceBit;
}

void Delay(std::uint32_t delay_ms) {
  const std::uint64_t deadline = web::NowUs() + std::uint64_t{delay_ms} * 1000;
  for (;;) {
    web::ServicePage();
    web::ReleaseSeenClicks();  // also a release that arrives while the delay runs
    const std::uint64_t now = web::NowUs();
    if (now >= deadline) return;
    web::Yield(pc::MsCovering(deadline - now));
  }
}

std::uint64_t ClockMs() {
  return web::NowUs() / 1000;
}

}  // namespace pc
