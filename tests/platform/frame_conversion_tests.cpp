#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/frame_conversion.h"

namespace {

using frames::ChooseLetterbox;
using frames::kFourThreePixels;
using frames::kSquarePixels;
using frames::Letterbox;
using frames::ScreenPointFromWindow;

TEST(ChooseLetterbox, PlacesThePictureForEachPixelShape) {
  struct Case {
    int width, height;
    frames::PixelAspect aspect;
    frames::Letterbox expected;
  };
  const Case cases[] = {
      // Square pixels: the largest integer scale, centred.
      {960, 600, frames::kSquarePixels, {0, 0, 960, 600}},
      {700, 500, frames::kSquarePixels, {30, 50, 640, 400}},
      {320, 200, frames::kSquarePixels, {0, 0, 320, 200}},
      {959, 600, frames::kSquarePixels, {159, 100, 640, 400}},
      {1920, 1080, frames::kSquarePixels, {160, 40, 1600, 1000}},
      {640, 1000, frames::kSquarePixels, {0, 300, 640, 400}},
      {100, 100, frames::kSquarePixels, {-110, -50, 320, 200}},  // smaller: cut on both sides
      // 4:3: whole multiples of 5 x 6 where they fit ...
      {1600, 1200, frames::kFourThreePixels, {0, 0, 1600, 1200}},
      {1700, 1300, frames::kFourThreePixels, {50, 50, 1600, 1200}},
      {2560, 1440, frames::kFourThreePixels, {480, 120, 1600, 1200}},
      {3200, 2400, frames::kFourThreePixels, {0, 0, 3200, 2400}},
      // ... else the largest 4:3 picture that fits, in whole pixels.
      {960, 600, frames::kFourThreePixels, {80, 0, 800, 600}},
      {960, 720, frames::kFourThreePixels, {0, 0, 960, 720}},
      {1024, 768, frames::kFourThreePixels, {0, 0, 1024, 768}},
      {1920, 1080, frames::kFourThreePixels, {240, 0, 1440, 1080}},
      {1000, 1000, frames::kFourThreePixels, {0, 125, 1000, 750}},
      {1001, 751, frames::kFourThreePixels, {0, 0, 1001, 751}},  // 750.75 rounds up
      {321, 1000, frames::kFourThreePixels, {0, 379, 321, 241}},
      // Never fewer window pixels than screen pixels: cut instead.
      {320, 200, frames::kFourThreePixels, {0, -20, 320, 240}},
      {100, 100, frames::kFourThreePixels, {-110, -70, 320, 240}},
  };
  for (const auto& c : cases) {
    const frames::Letterbox box = frames::ChooseLetterbox(c.width, c.height, c.aspect);
    const auto shape = [&] {
      return ::testing::Message() << c.width << " x " << c.height << " at " << c.aspect.rows_tall
                                  << "/" << c.aspect.columns_wide;
    };
    EXPECT_EQ(box.left, c.expected.left) << shape();
    EXPECT_EQ(box.top, c.expected.top) << shape();
    EXPECT_EQ(box.width, c.expected.width) << shape();
    EXPECT_EQ(box.height, c.expected.height) << shape();
  }
}

// Every column and every row as large as its neighbours or one pixel
// larger, together exactly the picture; in 4:3 each row 1.2 times as tall as
// a column is wide, within one pixel.
TEST(ChooseLetterbox, SpreadsTheLargerRowsAndColumnsEvenly) {
  struct Case {
    int width, height;
    frames::PixelAspect aspect;
  };
  const Case cases[] = {
      {960, 600, frames::kSquarePixels},      {960, 600, frames::kFourThreePixels},
      {1024, 768, frames::kFourThreePixels},  {1920, 1080, frames::kFourThreePixels},
      {1600, 1200, frames::kFourThreePixels}, {321, 1000, frames::kFourThreePixels},
      {1001, 751, frames::kFourThreePixels}};
  for (const auto& c : cases) {
    const frames::Letterbox box = frames::ChooseLetterbox(c.width, c.height, c.aspect);
    const double column_width = box.width / double{pc::kScreenWidth};
    const double row_height = box.height / double{pc::kScreenHeight};
    ASSERT_EQ(frames::ColumnStart(box, 0), box.left);
    ASSERT_EQ(frames::ColumnStart(box, pc::kScreenWidth), box.left + box.width);
    ASSERT_EQ(frames::RowStart(box, 0), box.top);
    ASSERT_EQ(frames::RowStart(box, pc::kScreenHeight), box.top + box.height);
    for (int x = 0; x < pc::kScreenWidth; ++x) {
      const int wide = frames::ColumnStart(box, x + 1) - frames::ColumnStart(box, x);
      ASSERT_LT(std::abs(wide - column_width), 1.0) << c.width << " x " << c.height << " col " << x;
    }
    const double ratio = static_cast<double>(c.aspect.rows_tall) / c.aspect.columns_wide;
    for (int y = 0; y < pc::kScreenHeight; ++y) {
      const int tall = frames::RowStart(box, y + 1) - frames::RowStart(box, y);
      ASSERT_LT(std::abs(tall - row_height), 1.0) << c.width << " x " << c.height << " row " << y;
      ASSERT_LE(std::abs(tall - ratio * column_width), 1.0)
          << c.width << " x " << c.height << " row " << y;
    }
  }
}

// The way back lands on the screen pixel drawn under the window pixel, at
// every window pixel of the picture.
TEST(ScreenPointFromWindow, FindsThePixelDrawnAtEveryWindowPixel) {
  const frames::Letterbox boxes[] = {frames::ChooseLetterbox(960, 600, frames::kSquarePixels),
                                     frames::ChooseLetterbox(1920, 1080, frames::kFourThreePixels),
                                     frames::ChooseLetterbox(1024, 768, frames::kFourThreePixels),
                                     frames::ChooseLetterbox(100, 100, frames::kFourThreePixels)};
  for (const frames::Letterbox& box : boxes) {
    for (int wx = std::max(0, box.left); wx < box.left + box.width; ++wx) {
      const int x = frames::ScreenPointFromWindow(box, wx, box.top + box.height / 2).x;
      ASSERT_LE(frames::ColumnStart(box, x), wx);
      ASSERT_GT(frames::ColumnStart(box, x + 1), wx);
    }
    for (int wy = std::max(0, box.top); wy < box.top + box.height; ++wy) {
      const int y = frames::ScreenPointFromWindow(box, box.left + box.width / 2, wy).y;
      ASSERT_LE(frames::RowStart(box, y), wy);
      ASSERT_GT(frames::RowStart(box, y + 1), wy);
    }
  }
}

TEST(ScreenPointFromWindow, MapsThroughScaleAndBordersAndClamps) {
  struct Case {
    frames::Letterbox box;
    int window_x, window_y;
    int x, y;
  };
  const frames::Letterbox twice{30, 50, 640, 400};
  const frames::Letterbox four_three{240, 0, 1440, 1080};  // 4.5 x 5.4 window pixels a pixel
  const Case cases[] = {
      {twice, 30, 50, 0, 0},  // first picture pixel
      {twice, 31, 51, 0, 0},  // same screen pixel, other half
      {twice, 32, 52, 1, 1},
      {twice, 29, 49, 0, 0},  // border left and above: nearest edge
      {twice, 0, 0, 0, 0},
      {twice, 669, 449, 319, 199},  // last picture pixel
      {twice, 670, 450, 319, 199},  // border right and below
      {twice, 699, 499, 319, 199},
      {{0, 0, 960, 600}, 2, 599, 0, 199},
      {{0, 0, 960, 600}, 3, 300, 1, 100},
      {{-110, -50, 320, 200}, 0, 0, 110, 50},  // window smaller than the screen
      {{0, 0, 960, 600}, -5, -5, 0, 0},        // outside the window (pointer captured)
      {four_three, 243, 4, 0, 0},              // column 0 is 4 wide, row 0 5 tall
      {four_three, 244, 5, 1, 1},
      {four_three, 248, 9, 1, 1},   // column 1 is 5 wide, row 1 5 tall
      {four_three, 249, 10, 2, 2},  // row 2 is 6 tall
      {four_three, 252, 15, 2, 2},
      {four_three, 1679, 1079, 319, 199},
  };
  for (const auto& c : cases) {
    const auto point = frames::ScreenPointFromWindow(c.box, c.window_x, c.window_y);
    EXPECT_EQ(point.x, c.x) << "window " << c.window_x << ", " << c.window_y;
    EXPECT_EQ(point.y, c.y) << "window " << c.window_x << ", " << c.window_y;
  }
}

constexpr frames::PixelLayout kXrgb{16, 8, 0, 0};

std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return r << 16 | g << 8 | b;
}

TEST(BuildColourTable, WidensSixBitComponentsThroughThePelMask) {
  pc::Dac dac;
  dac.entries[1] = {63, 42, 21};
  dac.entries[2] = {1, 32, 0};
  dac.entries[0x12] = {7, 7, 7};
  auto table = frames::BuildColourTable(dac, kXrgb);
  EXPECT_EQ(table[1], Rgb(255, 170, 85));
  EXPECT_EQ(table[2], Rgb(4, 130, 0));
  EXPECT_EQ(table[0x12], Rgb(28, 28, 28));

  dac.pel_mask = 0x0F;  // pixel 12h now selects entry 2
  table = frames::BuildColourTable(dac, kXrgb);
  EXPECT_EQ(table[0x12], Rgb(4, 130, 0));
  EXPECT_EQ(table[0xF1], Rgb(255, 170, 85));
}

TEST(BuildColourTable, PlacesComponentsAndAlphaAsTheLayoutSays) {
  pc::Dac dac;
  dac.entries[9] = {63, 42, 0};
  const frames::PixelLayout abgr{0, 8, 16, 0xFF000000};
  const auto table = frames::BuildColourTable(dac, abgr);
  EXPECT_EQ(table[9], 0xFF00AAFFu);
  EXPECT_EQ(frames::BorderPixel(abgr), 0xFF000000u);
}

// A screen whose pixel (x, y) has the byte (x + y) & 0xFF, colours as table.
struct Frame {
  std::array<std::uint8_t, pc::kVideoBytes> video{};
  frames::ColourTable colours{};
  Frame() {
    for (int y = 0; y < pc::kScreenHeight; ++y) {
      for (int x = 0; x < pc::kScreenWidth; ++x)
        video[y * pc::kScreenWidth + x] = static_cast<std::uint8_t>((x + y) & 0xFF);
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
  const frames::Letterbox box = frames::ChooseLetterbox(width, height);
  ASSERT_TRUE(frames::ConvertFrame(frame.video, frame.colours, box, kBorder,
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

// Each window pixel shows the screen pixel that the way back finds under it,
// in 4:3 too and with the picture cut.
TEST(ConvertFrame, DrawsWhatThePointerWouldPointAt) {
  const Frame frame;
  struct Case {
    int width, height;
    frames::PixelAspect aspect;
  };
  for (const Case c :
       {Case{1024, 768, frames::kFourThreePixels}, Case{961, 601, frames::kFourThreePixels},
        Case{300, 230, frames::kFourThreePixels}, Case{700, 500, frames::kSquarePixels}}) {
    std::vector<std::uint32_t> pixels(c.width * c.height, kUnused);
    const frames::Letterbox box = frames::ChooseLetterbox(c.width, c.height, c.aspect);
    ASSERT_TRUE(frames::ConvertFrame(frame.video, frame.colours, box, kBorder,
                                     {pixels, c.width, c.height, c.width}));
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const bool inside =
            x >= box.left && x < box.left + box.width && y >= box.top && y < box.top + box.height;
        const auto point = frames::ScreenPointFromWindow(box, x, y);
        ASSERT_EQ(pixels[y * c.width + x], inside ? frame.Shown(point.x, point.y) : kBorder)
            << c.width << " x " << c.height << " at " << x << ", " << y;
      }
    }
  }
}

TEST(ConvertFrame, CutsAPictureLargerThanTheTarget) {
  const Frame frame;
  const int width = 100, height = 60;
  std::vector<std::uint32_t> pixels(width * height, kUnused);
  ASSERT_TRUE(frames::ConvertFrame(frame.video, frame.colours,
                                   frames::ChooseLetterbox(width, height), kBorder,
                                   {pixels, width, height, width}));
  EXPECT_EQ(pixels[0], frame.Shown(110, 70));
  EXPECT_EQ(pixels[(height - 1) * width + width - 1], frame.Shown(209, 129));
}

TEST(ConvertFrame, LeavesThePaddingOfEachRowAlone) {
  const Frame frame;
  const int width = 960, height = 600, pitch = 1000;
  std::vector<std::uint32_t> pixels(pitch * height, kUnused);
  ASSERT_TRUE(frames::ConvertFrame(frame.video, frame.colours,
                                   frames::ChooseLetterbox(width, height), kBorder,
                                   {pixels, width, height, pitch}));
  EXPECT_EQ(pixels[599 * pitch + 959], frame.Shown(319, 199));
  for (int y : {0, 299, 599}) {
    EXPECT_EQ(pixels[y * pitch + width], kUnused) << "row " << y;
    EXPECT_EQ(pixels[y * pitch + pitch - 1], kUnused) << "row " << y;
  }
}

TEST(ConvertFrame, RefusesATargetItsSpanCannotHold) {
  const Frame frame;
  std::vector<std::uint32_t> pixels(960 * 600 - 1, kUnused);
  const frames::Letterbox box{0, 0, 960, 600};
  EXPECT_FALSE(
      frames::ConvertFrame(frame.video, frame.colours, box, kBorder, {pixels, 960, 600, 960}));
  EXPECT_FALSE(frames::ConvertFrame(frame.video, frame.colours, box, kBorder,
                                    {pixels, 960, 10, 900}));  // pitch below width
  EXPECT_FALSE(frames::ConvertFrame(frame.video, frame.colours, {0, 0, 0, 0}, kBorder,
                                    {pixels, 10, 10, 10}));  // no picture
  for (const std::uint32_t pixel : pixels) ASSERT_EQ(pixel, kUnused);
}

// The picture alone, for a window whose border the server paints: every
// window pixel of the picture as frames::ConvertFrame draws it, and no other touched;
// with the border's parts the picture covers the window exactly once.
TEST(ConvertPicture, DrawsThePictureAndLeavesTheBorderUntouched) {
  const Frame frame;
  struct Case {
    int width, height;
    frames::PixelAspect aspect;
  };
  for (const Case c :
       {Case{1280, 1024, frames::kFourThreePixels}, Case{1280, 1024, frames::kSquarePixels},
        Case{961, 601, frames::kFourThreePixels}, Case{960, 600, frames::kSquarePixels},
        Case{300, 230, frames::kFourThreePixels}, Case{700, 500, frames::kSquarePixels}}) {
    const frames::Letterbox box = frames::ChooseLetterbox(c.width, c.height, c.aspect);
    std::vector<std::uint32_t> whole(c.width * c.height, kUnused);
    std::vector<std::uint32_t> picture(c.width * c.height, kUnused);
    ASSERT_TRUE(frames::ConvertFrame(frame.video, frame.colours, box, kBorder,
                                     {whole, c.width, c.height, c.width}));
    ASSERT_TRUE(frames::ConvertPicture(frame.video, frame.colours, box,
                                       {picture, c.width, c.height, c.width}));
    std::vector<int> covered(c.width * c.height, 0);
    const auto cover = [&](const frames::PixelRect& rect) {
      for (int y = rect.top; y < rect.top + rect.height; ++y) {
        for (int x = rect.left; x < rect.left + rect.width; ++x) ++covered[y * c.width + x];
      }
    };
    const frames::PixelRect inside = frames::PictureRect(box, c.width, c.height);
    cover(inside);
    for (const frames::PixelRect& rect : frames::BorderRects(box, c.width, c.height)) cover(rect);
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const int i = y * c.width + x;
        ASSERT_EQ(covered[i], 1) << c.width << " x " << c.height << " at " << x << ", " << y;
        const bool in_picture = x >= inside.left && x < inside.left + inside.width &&
                                y >= inside.top && y < inside.top + inside.height;
        ASSERT_EQ(picture[i], in_picture ? whole[i] : kUnused)
            << c.width << " x " << c.height << " at " << x << ", " << y;
        ASSERT_EQ(whole[i] == kBorder, !in_picture)
            << c.width << " x " << c.height << " at " << x << ", " << y;
      }
    }
  }
}

TEST(ConvertPicture, RefusesATargetItsSpanCannotHold) {
  const Frame frame;
  std::vector<std::uint32_t> pixels(960 * 600 - 1, kUnused);
  EXPECT_FALSE(frames::ConvertPicture(frame.video, frame.colours, {0, 0, 960, 600},
                                      {pixels, 960, 600, 960}));
  for (const std::uint32_t pixel : pixels) ASSERT_EQ(pixel, kUnused);
}

}  // namespace

namespace {

TEST(PictureHeight, FourThreeAndSquareAtWindowWidths) {
  struct Case {
    int width;
    frames::PixelAspect aspect;
    int height;
  };
  for (const Case& c :
       {Case{320, frames::kSquarePixels, 200}, Case{1280, frames::kSquarePixels, 800},
        Case{320, frames::kFourThreePixels, 240}, Case{1280, frames::kFourThreePixels, 960},
        Case{1366, frames::kFourThreePixels, 1024}, Case{1, frames::kFourThreePixels, 0}}) {
    EXPECT_EQ(frames::PictureHeightAt(c.width, c.aspect), c.height) << c.width;
  }
}

}  // namespace
