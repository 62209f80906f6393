// The VGA DAC's colour levels beside the 8-bit levels of palette files and
// pictures: the one home of that arithmetic.
#pragma once

#include <cstdint>

namespace pictures {

// The DAC holds 6 bits a component. A palette file holds each as 8 bits, the
// DAC's value times four: the DAC keeps the top six bits.
constexpr std::uint8_t DacLevelOf(std::uint8_t level) {
  return static_cast<std::uint8_t>(level >> 2);
}

// The 8-bit level a 6-bit DAC value shows as: its six bits with their top two
// repeated below them, so 0 shows as 0 and 63 as 255. The DAC's own bits
// above the sixth are not part of the value.
constexpr std::uint8_t ShownLevelOf(std::uint8_t dac_level) {
  const auto v = static_cast<std::uint8_t>(dac_level & 0x3F);
  return static_cast<std::uint8_t>((v << 2) | (v >> 4));
}

// What an 8-bit level of a palette file shows as once it has been through
// the DAC.
constexpr std::uint8_t ShownLevelOfFileLevel(std::uint8_t level) {
  return ShownLevelOf(DacLevelOf(level));
}

}  // namespace pictures
