#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/pc.h"
#include "screen/framebuffer.h"
#include "tests/support/scripted_run.h"

namespace {

using Pixel = std::pair<int, int>;

class Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    scripted_run::Start("wait 100000\n");
    screen::EnterGraphicsMode();
  }
  static std::uint8_t At(int x, int y) { return pc::VideoMemory()[320 * y + x]; }
  static std::set<Pixel> PixelsOf(std::uint8_t colour) {
    std::set<Pixel> pixels;
    for (int i = 0; i < pc::kVideoBytes; ++i) {
      if (pc::VideoMemory()[i] == colour) pixels.insert({i % 320, i / 320});
    }
    return pixels;
  }
};

TEST_F(Screen, SetPaletteWritesPelMaskThenEveryEntryWithItsIndex) {
  pictures::Palette palette{};
  for (int i = 0; i < 768; ++i) palette[i] = static_cast<std::uint8_t>(i % 3 == 0 ? 3 : 255);
  for (auto timing : {screen::PaletteTiming::kTwoPassesAtRetrace, screen::PaletteTiming::kOneRun}) {
    headless::ClearPortLog();
    screen::SetPalette(palette, timing);
    const auto& log = headless::PortLog();
    ASSERT_EQ(log.size(), 1u + 256 * 4);
    EXPECT_EQ(log[0].port, pc::kPortPelMask);
    EXPECT_EQ(log[0].value, 0xFF);
    for (int entry = 0; entry < 256; ++entry) {
      const auto* w = &log[1 + entry * 4];
      EXPECT_EQ(w[0].port, pc::kPortDacWriteIndex);
      EXPECT_EQ(w[0].value, entry);
      EXPECT_EQ(w[1].value, 0);  // 3 >> 2
      EXPECT_EQ(w[2].value, 63);
      EXPECT_EQ(w[3].port, pc::kPortDacData);
    }
  }
}

TEST_F(Screen, EachPaletteHalfStartsDuringARetrace) {
  pictures::Palette palette{};
  // The retrace is the last millisecond of every 14; each pass must begin in one.
  pc::Delay(1);
  screen::SetPalette(palette);
  EXPECT_EQ(headless::NowMs() % 14, 13u);
  screen::SetPalette(palette, screen::PaletteTiming::kOneRun);
  EXPECT_EQ(headless::NowMs() % 14, 13u);  // no waiting at all
}

TEST_F(Screen, KeyedBlocks) {
  const std::vector<std::uint8_t> block{1, 2, 3, 4, 5, 6};
  screen::FillRect(3, 2, 10, 10, 9);
  screen::PutBlockKeyed(3, 2, 10, 10, block, 200);  // a key found nowhere: as PutBlock
  EXPECT_EQ(At(12, 11), 6);
  screen::FillRect(3, 2, 10, 10, 9);
  screen::PutBlockKeyed(3, 2, 10, 10, std::vector<std::uint8_t>(6, 7), 7);
  EXPECT_EQ(PixelsOf(9).size(), 6u);
  screen::PutBlockKeyed(3, 2, 10, 10, block, 2);
  EXPECT_EQ(At(11, 10), 9);
  EXPECT_EQ(At(10, 10), 1);
}

TEST_F(Screen, ShadeStaysWithinTheGroupOfSixteen) {
  struct Case {
    std::uint8_t pixel, delta, result;
  } cases[] = {
      {0x40, 2, 0x42},   {0x4D, 2, 0x4F},   {0x4E, 2, 0x4E},   {0x4F, 2, 0x4F},
      {0x40, 254, 0x40}, {0x41, 254, 0x41}, {0x42, 254, 0x40}, {0x4E, 254, 0x4C},
  };
  for (const auto& c : cases) {
    screen::PutPixel(5, 5, c.pixel);
    screen::ShadeBlock(1, 1, 5, 5, c.delta);
    EXPECT_EQ(At(5, 5), c.result) << int(c.pixel) << " " << int(c.delta);
  }
}

TEST_F(Screen, LinesSetThePixelsOfTheExactRule) {
  struct Case {
    int x1, y1, x2, y2;
    std::set<Pixel> pixels;
  } cases[] = {
      {5, 5, 5, 5, {{5, 5}}},
      {0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}},
      {0, 1, 3, 0, {{0, 1}, {1, 0}, {2, 0}, {3, 0}}},
      {3, 1, 0, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}},
      {0, 0, 1, 3, {{0, 0}, {0, 1}, {0, 2}, {1, 3}}},
  };
  for (const auto& c : cases) {
    screen::ClearScreen(0);
    screen::DrawLine(c.x1, c.y1, c.x2, c.y2, 7);
    EXPECT_EQ(PixelsOf(7), c.pixels) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
  }
  screen::ClearScreen(0);
  screen::DrawLine(10, 3, 2, 3, 7);
  std::set<Pixel> row;
  for (int x = 2; x <= 10; ++x) row.insert({x, 3});
  EXPECT_EQ(PixelsOf(7), row);
}

TEST_F(Screen, FramesSetTheOuterRowsAndColumnsOnly) {
  screen::ClearScreen(0);
  screen::FillRect(3, 2, 11, 21, 9);
  screen::FrameRect(10, 20, 14, 23, 7);
  std::set<Pixel> frame;
  for (int x = 10; x <= 14; ++x) frame.insert({{x, 20}, {x, 23}});
  for (int y = 20; y <= 23; ++y) frame.insert({{10, y}, {14, y}});
  EXPECT_EQ(PixelsOf(7), frame);
  EXPECT_EQ(PixelsOf(9),
            (std::set<Pixel>{{11, 21}, {12, 21}, {13, 21}, {11, 22}, {12, 22}, {13, 22}}));
}

TEST_F(Screen, RowsPastTheRightEdgeWrapAndNothingPassesTheLastByte) {
  screen::FillRect(4, 2, 318, 10, 5);
  EXPECT_EQ(At(319, 10), 5);
  EXPECT_EQ(At(0, 11), 5);  // row 0 of the block goes on one row lower
  EXPECT_EQ(At(1, 12), 5);
  // A block hanging over the framebuffer's end: the bytes past it are dropped.
  const std::vector<std::uint8_t> block(40 * 40, 3);
  screen::PutBlock(40, 40, 300, 190, block);
  EXPECT_EQ(At(319, 199), 3);
  std::vector<std::uint8_t> copy(40 * 40, 0);
  screen::GetBlock(40, 40, 300, 190, copy);
  EXPECT_EQ(copy[0], 3);
  // A block shorter than its size gives only the bytes it has.
  screen::PutBlock(10, 10, 0, 0, std::vector<std::uint8_t>(5, 8));
  EXPECT_EQ(At(4, 0), 8);
  EXPECT_EQ(At(5, 0), 0);
}

// A glyph of a font record too short to hold it is an empty block: nothing is
// drawn or taken, and no row of it is addressed (UBSan of clang reports it).
TEST_F(Screen, AnEmptyBlockDrawsAndTakesNothing) {
  screen::FillRect(10, 10, 20, 20, 6);
  screen::PutBlock(10, 10, 20, 20, std::span<const std::uint8_t>{});
  screen::PutBlockKeyed(10, 10, 20, 20, std::span<const std::uint8_t>{}, 0);
  screen::GetBlock(10, 10, 20, 20, std::span<std::uint8_t>{});
  EXPECT_EQ(PixelsOf(6).size(), 100u);
}

TEST_F(Screen, GetBlockIsTheInverseOfPutBlock) {
  std::vector<std::uint8_t> block(7 * 5);
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(i);
  screen::PutBlock(7, 5, 100, 50, block);
  std::vector<std::uint8_t> back(block.size());
  screen::GetBlock(7, 5, 100, 50, back);
  EXPECT_EQ(back, block);
  EXPECT_EQ(At(106, 54), 34);
}

}  // namespace
