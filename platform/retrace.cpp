#include "platform/retrace.h"

namespace pc {

namespace {

constexpr std::uint64_t kFramesPerSecond = 70;
constexpr std::uint64_t kRetraceTenths = 1;

// A time's place within its frame, in millionths of the frame: each
// microsecond moves it on by the frames a second.
constexpr std::uint64_t kFrameParts = 1'000'000;
constexpr std::uint64_t kRetraceStart = kFrameParts / 10 * (10 - kRetraceTenths);

std::uint64_t FramePosition(std::uint64_t time_us) {
  return (time_us * kFramesPerSecond) % kFrameParts;
}

}  // namespace

bool InVerticalRetrace(std::uint64_t time_us) {
  return FramePosition(time_us) >= kRetraceStart;
}

std::uint64_t UsUntilRetrace(std::uint64_t time_us) {
  const std::uint64_t position = FramePosition(time_us);
  return position < kRetraceStart ? (kRetraceStart - position) / kFramesPerSecond : 0;
}

}  // namespace pc
