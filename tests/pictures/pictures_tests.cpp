#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "pictures/bmp.h"
#include "pictures/indexed_image.h"
#include "pictures/palette.h"
#include "pictures/picture_formats.h"
#include "pictures/png.h"

namespace {

using pictures::Colour;
using pictures::IndexedImage;

// A 5 x 3 picture whose every pixel has its own index, with a short table.
IndexedImage SmallPicture() {
  IndexedImage image = pictures::MakeIndexedImage(5, 3);
  for (std::size_t i = 0; i < image.indices.size(); ++i) {
    image.indices[i] = static_cast<std::uint8_t>(17 * i + 3);
  }
  image.colours = {{255, 0, 0}, {0, 128, 0}, {1, 2, 3}};
  return image;
}

TEST(PictureFormats, EveryFormatReadsBackWhatItWrote) {
  const IndexedImage image = SmallPicture();
  for (const pictures::PictureFormat& format : pictures::PictureFormats()) {
    SCOPED_TRACE(std::string(format.name));
    const std::vector<std::uint8_t> bytes = format.write(image);
    ASSERT_TRUE(format.recognise(bytes));
    const pictures::PictureRead read = pictures::ReadPicture(bytes);
    ASSERT_EQ(faults::TextOf(read.fault), "");
    EXPECT_EQ(read.value.width, 5);
    EXPECT_EQ(read.value.height, 3);
    EXPECT_EQ(read.value.indices, image.indices);
    // Both writers pad the table with black: BMP to 256 entries, PNG to the
    // highest index used.
    ASSERT_GE(read.value.colours.size(), 3u);
    EXPECT_EQ(read.value.colours[0], (Colour{255, 0, 0}));
    EXPECT_EQ(read.value.colours[2], (Colour{1, 2, 3}));
    EXPECT_EQ(read.value.colours.back(), (Colour{0, 0, 0}));
  }
}

// A row past the PNG library's limit cannot be written: the writer says so by
// an empty result, and keeps the library's own lines off standard error.
TEST(PngBytes, APictureTheLibraryRefusesGivesNoBytesAndNoNoise) {
  const IndexedImage wide = pictures::MakeIndexedImage(1'000'001, 1);
  testing::internal::CaptureStderr();
  const std::vector<std::uint8_t> bytes = pictures::PngBytes(wide);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(bytes.empty());
  EXPECT_FALSE(pictures::PngBytes(pictures::MakeIndexedImage(1'000'000, 1)).empty());
}

TEST(PictureFormats, NamesChooseTheirFormatInAnyCase) {
  ASSERT_NE(pictures::FormatForName("a.PNG"), nullptr);
  EXPECT_EQ(pictures::FormatForName("a.PNG")->name, "PNG");
  EXPECT_EQ(pictures::FormatForName("dir.png/a.Bmp")->name, "BMP");
  EXPECT_EQ(pictures::FormatForName("a.gif"), nullptr);
  EXPECT_EQ(pictures::FormatForName("png"), nullptr);
  EXPECT_EQ(faults::TextOf(pictures::ReadPicture(std::vector<std::uint8_t>{'G', 'I', 'F'}).fault),
            "it is neither a BMP nor a PNG picture");
}

TEST(ScaledImage, MakesEachPixelASquare) {
  IndexedImage image = pictures::MakeIndexedImage(2, 1);
  image.indices = {4, 9};
  const IndexedImage scaled = pictures::ScaledImage(image, 3);
  EXPECT_EQ(scaled.width, 6);
  EXPECT_EQ(scaled.height, 3);
  EXPECT_EQ(scaled.indices,
            (std::vector<std::uint8_t>{4, 4, 4, 9, 9, 9, 4, 4, 4, 9, 9, 9, 4, 4, 4, 9, 9, 9}));
}

TEST(ColourTableBytes, KeepsEachComponentAndZeroesTheMissingEntries) {
  pictures::IndexedImage image = pictures::MakeIndexedImage(1, 1);
  image.colours = {{1, 2, 3}, {250, 251, 255}};
  const auto bytes = pictures::ColourTableBytes(image);
  EXPECT_EQ((std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 6)),
            (std::vector<std::uint8_t>{1, 2, 3, 250, 251, 255}));
  EXPECT_TRUE(std::all_of(bytes.begin() + 6, bytes.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST(ColourTableBytesOver, TakesTheEntriesThePictureLacksFromTheOthers) {
  pictures::Palette others{};
  for (std::size_t i = 0; i < others.size(); ++i) others[i] = static_cast<std::uint8_t>(i * 7 + 1);
  for (const std::size_t defined : {std::size_t{0}, std::size_t{2}, std::size_t{256}}) {
    pictures::IndexedImage image = pictures::MakeIndexedImage(1, 1);
    image.colours.assign(defined, Colour{9, 8, 7});
    const auto bytes = pictures::ColourTableBytesOver(image, others);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const std::uint8_t own = std::array<std::uint8_t, 3>{9, 8, 7}[i % 3];
      ASSERT_EQ(bytes[i], i < 3 * defined ? own : others[i]) << defined << " colours, byte " << i;
    }
  }
}

TEST(ShownOnDisplay, DropsTheTwoLowBitsAndWidensTheRest) {
  EXPECT_EQ(pictures::ShownOnDisplay({0, 3, 255}), (Colour{0, 0, 255}));
  EXPECT_EQ(pictures::ShownOnDisplay({4, 130, 252}), (Colour{4, 130, 255}));
}

}  // namespace
