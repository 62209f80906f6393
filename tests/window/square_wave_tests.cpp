// The speaker's square wave.
#include <gtest/gtest.h>

#include <vector>

#include "platform/window/square_wave.h"

namespace {

TEST(SquareWave, HalfHighHalfLowAtTheFrequency) {
  auto wave = window::MakeSquareWave(1000, 8000);
  std::vector<std::int16_t> samples(16);
  window::FillSquareWave(wave, 100, samples);
  const std::vector<std::int16_t> expected{100, 100, 100, 100, -100, -100, -100, -100,
                                           100, 100, 100, 100, -100, -100, -100, -100};
  EXPECT_EQ(samples, expected);
}

int RisingEdges(const std::vector<std::int16_t>& samples) {
  int edges = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) edges += samples[i - 1] < 0 && samples[i] > 0;
  return edges;
}

TEST(SquareWave, KeepsItsPhaseAcrossBlocks) {
  auto whole = window::MakeSquareWave(3000, 22050);
  std::vector<std::int16_t> one_block(22050);
  window::FillSquareWave(whole, 1, one_block);

  auto pieces = window::MakeSquareWave(3000, 22050);
  std::vector<std::int16_t> joined;
  for (std::size_t size : {7u, 256u, 1000u, 20787u}) {
    std::vector<std::int16_t> block(size);
    window::FillSquareWave(pieces, 1, block);
    joined.insert(joined.end(), block.begin(), block.end());
  }
  EXPECT_EQ(joined, one_block);
  // One second of it holds the frequency's number of cycles.
  EXPECT_NEAR(RisingEdges(one_block), 3000, 1);
}

TEST(SquareWave, FrequencyZeroIsSilence) {
  auto wave = window::MakeSquareWave(0, 22050);
  std::vector<std::int16_t> samples(50, 7);
  window::FillSquareWave(wave, 100, samples);
  EXPECT_EQ(samples, std::vector<std::int16_t>(50, 0));
}

}  // namespace
