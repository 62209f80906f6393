// Timings of the drawing primitives that every repaint is made of.
#include <benchmark/benchmark.h>

#include <vector>

#include "fonts/font.h"
#include "fonts/text.h"
#include "platform/headless/headless.h"
#include "screen/framebuffer.h"
#include "screen/text_drawing.h"
#include "tools/script.h"

namespace {

void StartMachine() {
  headless::Reset();
  headless::Schedule(glyphplay::ParseScript("wait 1000000000\n").steps);
  screen::EnterGraphicsMode();
}

void BM_PutBlock(benchmark::State& state) {
  StartMachine();
  const int side = static_cast<int>(state.range(0));
  const std::vector<std::uint8_t> block(static_cast<std::size_t>(side) * side, 7);
  for (auto _ : state) {
    screen::PutBlock(side, side, 10, 0, block);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * side * side);
}
BENCHMARK(BM_PutBlock)->Arg(7)->Arg(64)->Arg(190);

void BM_DrawTextScreenWide(benchmark::State& state) {
  StartMachine();
  fonts::Font font = fonts::MakeFont(7, 11);
  for (int c = 32; c <= 169; ++c) fonts::SetAdvanceWidth(font, c, 7);
  fonts::SelectFont(font);
  const fonts::Text line = fonts::MakeText(std::string(45, 'W'));  // 315 pixels
  for (auto _ : state) {
    screen::SetTextPos(0, 50);
    screen::DrawText(line);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawTextScreenWide);

void BM_SetPalette(benchmark::State& state) {
  StartMachine();
  pictures::Palette palette{};
  for (auto _ : state) {
    headless::ClearPortLog();
    screen::SetPalette(palette, screen::PaletteTiming::kOneRun);
  }
}
BENCHMARK(BM_SetPalette);

}  // namespace
