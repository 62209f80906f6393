// One painted grid cell: its undo copy of the whole font, the zoomed glyph and
// the whole character table redrawn; beside it, as the floor, one memcpy of
// as many bytes as that cell writes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "editor/commands.h"
#include "editor/state.h"
#include "fonts/font.h"
#include "platform/headless/headless.h"
#include "screen/framebuffer.h"
#include "tools/script.h"

namespace {

void StartEditor(int width, int height) {
  headless::Reset();
  headless::Schedule(glyphplay::ParseScript("wait 1000000000\n").steps);
  screen::EnterGraphicsMode();
  editor::EditorState& state = editor::Editor();
  state = editor::EditorState{};
  state.edited_font = fonts::MakeFont(width, height);
  state.undo_copy = state.edited_font;
  fonts::SelectFont(state.edited_font);
  state.pointer_x = 203;  // grid cell (0, 0)
  state.pointer_y = 111;
}

// The undo copy, the 25 screen bytes per glyph pixel of the zoomed glyph and
// the 138 glyphs of the table.
std::size_t BytesPerPaintedCell(int width, int height) {
  return fonts::FontBytes(width, height) + static_cast<std::size_t>(25 + 138) * width * height;
}

void BM_PaintPixel(benchmark::State& bench) {
  const int width = static_cast<int>(bench.range(0)), height = static_cast<int>(bench.range(1));
  StartEditor(width, height);
  editor::EditorState& state = editor::Editor();
  for (auto _ : bench) {
    state.last_painted_column = editor::kNoCell;  // every pass paints anew
    ++state.current_colour;
    editor::PaintPixel();
    benchmark::ClobberMemory();
  }
  bench.SetBytesProcessed(bench.iterations() * BytesPerPaintedCell(width, height));
}
BENCHMARK(BM_PaintPixel)->Args({7, 11})->Args({14, 17});

void BM_MemcpyFloor(benchmark::State& bench) {
  const std::size_t bytes =
      BytesPerPaintedCell(static_cast<int>(bench.range(0)), static_cast<int>(bench.range(1)));
  std::vector<std::uint8_t> from(bytes, 1), to(bytes);
  for (auto _ : bench) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  bench.SetBytesProcessed(bench.iterations() * bytes);
}
BENCHMARK(BM_MemcpyFloor)->Args({7, 11})->Args({14, 17});

}  // namespace
