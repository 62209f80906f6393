// The speaker's tone as audio samples: a square wave whose phase runs on from
// one block of samples to the next, so topping up a queue never clicks.
#pragma once

#include <cstdint>
#include <span>

namespace window {

struct SquareWave {
  std::uint32_t frequency_hz = 0;
  std::uint32_t sample_rate = 1;
  // Where in the cycle the next sample lies, in 1/sample_rate of a cycle.
  std::uint64_t phase = 0;
};

// A wave starting at the beginning of its high half.
SquareWave MakeSquareWave(std::uint32_t frequency_hz, std::uint32_t sample_rate);

// Writes the next samples: +amplitude in the first half of each cycle,
// -amplitude in the second. A frequency of 0 is silence.
void FillSquareWave(SquareWave& wave, std::int16_t amplitude, std::span<std::int16_t> samples);

}  // namespace window
