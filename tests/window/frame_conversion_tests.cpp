#include <gtest/gtest.h>

#include <vector>

#include "platform/window/frame_conversion.h"

namespace {

using window::ChooseLetterbox;
using window::Letterbox;
using window::ScreenPointFromWindow;

TEST(ChooseLetterbox, KeepsTheLargestIntegerScaleCentred) {
  struct Case {
    int width, height;
    Letterbox expected;
  };
  const Case cases[] = {
      {960, 600, {3, 0, 0}},      {700, 500, {2, 30, 50}},    {320, 200, {1, 0, 0}},
      {959, 600, {2, 159, 100}},  {1920, 1080, {5, 160, 40}}, {640, 1000, {2, 0, 300}},
      {100, 100, {1, -110, -50}},  // smaller than the screen: cut on both sides
  };
  for (const auto& c : cases) {
    const Letterbox box = ChooseLetterbox(c.width, c.height);
    EXPECT_EQ(box.scale, c.expected.scale) << c.width << " x " << c.height;
    EXPECT_EQ(box.left, c.expected.left) << c.width << " x " << c.height;
    EXPECT_EQ(box.top, c.expected.top) << c.width << " x " << c.height;
  }
}

TEST(ScreenPointFromWindow, MapsThroughScaleAndBordersAndClamps) {
  struct Case {
    Letterbox box;
    int window_x, window_y;
    int x, y;
  };
  const Case cases[] = {
      {{2, 30, 50}, 30, 50, 0, 0},  // first picture pixel
      {{2, 30, 50}, 31, 51, 0, 0},  // same screen pixel, other half
      {{2, 30, 50}, 32, 52, 1, 1},
      {{2, 30, 50}, 29, 49, 0, 0},  // border left and above: nearest edge
      {{2, 30, 50}, 0, 0, 0, 0},
      {{2, 30, 50}, 669, 449, 319, 199},  // last picture pixel
      {{2, 30, 50}, 670, 450, 319, 199},  // border right and below
      {{2, 30, 50}, 699, 499, 319, 199},
      {{3, 0, 0}, 2, 599, 0, 199},
      {{3, 0, 0}, 3, 300, 1, 100},
      {{1, -110, -50}, 0, 0, 110, 50},  // window smaller than the screen
      {{3, 0, 0}, -5, -5, 0, 0},        // outside the window (pointer captured)
  };
  for (const auto& c : cases) {
    const auto point = ScreenPointFromWindow(c.box, c.window_x, c.window_y);
    EXPECT_EQ(point.x, c.x) << "window " << c.window_x << ", " << c.window_y;
    EXPECT_EQ(point.y, c.y) << "window " << c.window_x << ", " << c.window_y;
  }
}

constexpr window::PixelLayout kXrgb{16, 8, 0, 0};

std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return r << 16 | g << 8 | b;
}

TEST(BuildColourTable, WidensSixBitComponentsThroughThePelMask) {
  pc::Dac dac;
  dac.entries[1] = {63, 42, 21};
  dac.entries[2] = {1, 32, 0};
  dac.entries[0x12] = {7, 7, 7};
  auto table = window::BuildColourTable(dac, kXrgb);
  EXPECT_EQ(table[1], Rgb(255, 170, 85));
  EXPECT_EQ(table[2], Rgb(4, 130, 0));
  EXPECT_EQ(table[0x12], Rgb(28, 28, 28));

  dac.pel_mask = 0x0F;  // pixel 12h now selects entry 2
  table = window::BuildColourTable(dac, kXrgb);
  EXPECT_EQ(table[0x12], Rgb(4, 130, 0));
  EXPECT_EQ(table[0xF1], Rgb(255, 170, 85));
}

TEST(BuildColourTable, PlacesComponentsAndAlphaAsTheLayoutSays) {
  pc::Dac dac;
  dac.entries[9] = {63, 42, 0};
  const window::PixelLayout abgr{0, 8, 16, 0xFF000000};
  const auto table = window::BuildColourTable(dac, abgr);
  EXPECT_EQ(table[9], 0xFF00AAFFu);
  EXPECT_EQ(window::BorderPixel(abgr), 0xFF000000u);
}

// A screen whose pixel (x, y) has the byte (x + y) & 0xFF, colours as table.
struct Frame {
  std::array<std::uint8_t, pc::kVideoBytes> video{};
  window::ColourTable colours{};
  Frame() {
    for (int y = 0; y < pc::kScreenHeight; ++y) {
      for (int x = 0; x < pc::kScreenWidth; ++x) video[y * pc::kScreenWidth + x] = (x + y) & 0xFF;
    }
    for (int i = 0; i < 256; ++i) colours[i] = 0x1000u + i;
  }
  std::uint32_t Shown(int x, int y) const { return colours[(x + y) & 0xFF]; }
};

constexpr std::uint32_t kBorder = 0xB0;  // not a colour of the frame
constexpr std::uint32_t kUnused = 0xEE;  // pixels the conversion must not touch

TEST(ConvertFrame, ScalesIntoTheLetterboxWithBordersAround) {
  const Frame frame;
  const int width = 700, height = 500;
  std::vector<std::uint32_t> pixels(width * height, kUnused);
  const Letterbox box = ChooseLetterbox(width, height);
  ASSERT_TRUE(window::ConvertFrame(frame.video, frame.colours, box, kBorder,
                                   {pixels, width, height, width}));
  const auto at = [&](int x, int y) { return pixels[y * width + x]; };
  EXPECT_EQ(at(0, 0), kBorder);
  EXPECT_EQ(at(29, 100), kBorder);
  EXPECT_EQ(at(100, 49), kBorder);
  EXPECT_EQ(at(670, 100), kBorder);
  EXPECT_EQ(at(100, 450), kBorder);
  EXPECT_EQ(at(699, 499), kBorder);
  struct Probe {
    int screen_x, screen_y;
  };
  for (const Probe p : {Probe{0, 0}, Probe{1, 0}, Probe{0, 1}, Probe{160, 100}, Probe{319, 199}}) {
    const int wx = 30 + 2 * p.screen_x, wy = 50 + 2 * p.screen_y;
    for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
      EXPECT_EQ(at(wx + dx, wy + dy), frame.Shown(p.screen_x, p.screen_y))
          << "screen " << p.screen_x << ", " << p.screen_y;
    }
  }
}

TEST(ConvertFrame, CutsAPictureLargerThanTheTarget) {
  const Frame frame;
  const int width = 100, height = 60;
  std::vector<std::uint32_t> pixels(width * height, kUnused);
  ASSERT_TRUE(window::ConvertFrame(frame.video, frame.colours, ChooseLetterbox(width, height),
                                   kBorder, {pixels, width, height, width}));
  EXPECT_EQ(pixels[0], frame.Shown(110, 70));
  EXPECT_EQ(pixels[(height - 1) * width + width - 1], frame.Shown(209, 129));
}

TEST(ConvertFrame, LeavesThePaddingOfEachRowAlone) {
  const Frame frame;
  const int width = 960, height = 600, pitch = 1000;
  std::vector<std::uint32_t> pixels(pitch * height, kUnused);
  ASSERT_TRUE(window::ConvertFrame(frame.video, frame.colours, ChooseLetterbox(width, height),
                                   kBorder, {pixels, width, height, pitch}));
  EXPECT_EQ(pixels[599 * pitch + 959], frame.Shown(319, 199));
  for (int y : {0, 299, 599}) {
    EXPECT_EQ(pixels[y * pitch + width], kUnused) << "row " << y;
    EXPECT_EQ(pixels[y * pitch + pitch - 1], kUnused) << "row " << y;
  }
}

TEST(ConvertFrame, RefusesATargetItsSpanCannotHold) {
  const Frame frame;
  std::vector<std::uint32_t> pixels(960 * 600 - 1, kUnused);
  const Letterbox box{3, 0, 0};
  EXPECT_FALSE(
      window::ConvertFrame(frame.video, frame.colours, box, kBorder, {pixels, 960, 600, 960}));
  EXPECT_FALSE(window::ConvertFrame(frame.video, frame.colours, box, kBorder,
                                    {pixels, 960, 10, 900}));  // pitch below width
  EXPECT_FALSE(window::ConvertFrame(frame.video, frame.colours, {0, 0, 0}, kBorder,
                                    {pixels, 10, 10, 10}));  // no scale
  for (const std::uint32_t pixel : pixels) ASSERT_EQ(pixel, kUnused);
}

}  // namespace
