// A PC's work per presented frame: the colour table from the DAC and the
// framebuffer scaled into the window's (or the page canvas's) pixels.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/frame_conversion.h"

namespace {

constexpr frames::PixelLayout kXrgb{16, 8, 0, 0};

std::array<std::uint8_t, pc::kVideoBytes> PatternedScreen() {
  std::array<std::uint8_t, pc::kVideoBytes> video{};
  for (int i = 0; i < pc::kVideoBytes; ++i) video[i] = static_cast<std::uint8_t>(i * 7 + i / 320);
  return video;
}

pc::Dac RampDac() {
  pc::Dac dac;
  for (int i = 0; i < 256; ++i) dac.entries[i] = {std::uint8_t(i & 63), std::uint8_t(i >> 2), 7};
  return dac;
}

void BM_ColourTable(benchmark::State& state) {
  const pc::Dac dac = RampDac();
  for (auto _ : state) benchmark::DoNotOptimize(frames::BuildColourTable(dac, kXrgb));
}
BENCHMARK(BM_ColourTable);

// A whole frame into a window of the given size (3x fills 960 x 600 exactly;
// the larger windows add black borders), with square pixels (third argument
// 0) or 4:3 ones (1, rows and columns spread over uneven sizes).
void BM_ConvertFrame(benchmark::State& state) {
  const auto video = PatternedScreen();
  const pc::Dac dac = RampDac();
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  const frames::Letterbox box = frames::ChooseLetterbox(
      width, height, state.range(2) ? frames::kFourThreePixels : frames::kSquarePixels);
  for (auto _ : state) {
    const auto colours = frames::BuildColourTable(dac, kXrgb);
    frames::ConvertFrame(video, colours, box, 0, {pixels, width, height, width});
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * width * height);
}
BENCHMARK(BM_ConvertFrame)
    ->Args({960, 600, 0})
    ->Args({320, 200, 0})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Args({1600, 1200, 1});

}  // namespace
