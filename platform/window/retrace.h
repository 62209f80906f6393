// The vertical retrace of a 70 Hz display, computed from real time.
#pragma once

#include <cstdint>

namespace window {

inline constexpr std::uint64_t kFramesPerSecond = 70;
// The retrace is the last tenth of each frame (about 1.4 ms of 14.3 ms).
inline constexpr std::uint64_t kRetraceTenths = 1;

// True while the display is in vertical retrace at `time_us` microseconds.
constexpr bool InVerticalRetrace(std::uint64_t time_us) {
  constexpr std::uint64_t kMicrosecondsPerSecond = 1'000'000;
  const std::uint64_t frame_position = (time_us * kFramesPerSecond) % kMicrosecondsPerSecond;
  return frame_position >= kMicrosecondsPerSecond / 10 * (10 - kRetraceTenths);
}

}  // namespace window
