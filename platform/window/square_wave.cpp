#include "platform/window/square_wave.h"

#include <algorithm>

namespace window {

SquareWave MakeSquareWave(std::uint32_t frequency_hz, std::uint32_t sample_rate) {
  return {frequency_hz, std::max<std::uint32_t>(sample_rate, 1), 0};
}

void FillSquareWave(SquareWave& wave, std::int16_t amplitude, std::span<std::int16_t> samples) {
  if (wave.frequency_hz == 0) {
    std::fill(samples.begin(), samples.end(), std::int16_t{0});
    return;
  }
  const auto low = static_cast<std::int16_t>(-amplitude);
  for (auto& sample : samples) {
    sample = (2 * wave.phase < wave.sample_rate) ? amplitude : low;
    wave.phase = (wave.phase + wave.frequency_hz) % wave.sample_rate;
  }
}

}  // namespace window
