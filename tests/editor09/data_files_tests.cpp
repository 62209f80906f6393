// The data files: as the build wrote them, and their layout read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glyphora09_run.h"
#include "tests/editor/command_fixture.h"
#include "tests/support/fault_kinds.h"

namespace glyphora09_tests {
namespace {

const std::string kBuiltDirectory = GLYPHORA09_DATA_DIR;

TEST(BuiltDataFiles, PaletteIsGlyphorasDefaultPalette) {
  const auto palette = ReadBytes(kBuiltDirectory + "/glyphora.pal");
  ASSERT_TRUE(palette);
  const pictures::Palette& expected = editor::DefaultPalette();
  EXPECT_EQ(*palette, std::vector<std::uint8_t>(expected.begin(), expected.end()));
}

// The interface font byte for byte, then 26 and 13 low byte first, then the
// arrow pad's 338 pixels.
TEST(BuiltDataFiles, DataFileIsTheInterfaceFontThenTheArrowPad) {
  const auto data = ReadBytes(kBuiltDirectory + "/glyphora.dat");
  ASSERT_TRUE(data);
  ASSERT_EQ(data->size(), 10'766u + 4u + 338u);
  const auto& font = editor::InterfaceFont().bytes;
  EXPECT_TRUE(std::equal(font.begin(), font.end(), data->begin()));
  EXPECT_EQ((*data)[10'766], 26);
  EXPECT_EQ((*data)[10'767], 0);
  EXPECT_EQ((*data)[10'768], 13);
  EXPECT_EQ((*data)[10'769], 0);
  const auto pad = editor::ArrowPadPicture();
  EXPECT_TRUE(std::equal(pad.begin(), pad.end(), data->begin() + 10'770));
}

class PictureFile : public Glyphora09Test {};

TEST_F(PictureFile, ReadsTheFieldsLowByteFirstAtTheFontsSize) {
  const fonts::Font font = commands_test::PatternFont(14, 17);
  std::vector<std::uint8_t> pixels(300 * 1);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i);
  // 100 x 3: the width's low byte 100, the height's 3; trailing bytes follow.
  std::vector<std::uint8_t> data = glyphora09::DataFileBytes(font, {100, 3, pixels});
  ASSERT_EQ(data.size(), 32'984u + 4u + 300u);
  EXPECT_EQ(data[32'984], 100);
  EXPECT_EQ(data[32'986], 3);
  data.push_back(0xEE);
  WriteBytes("picture.dat", data);
  const auto result = glyphora09::ReadPictureFile("picture.dat", 32'984);
  ASSERT_EQ(faults::TextOf(result.fault), "");
  EXPECT_EQ(result.value.width, 100);
  EXPECT_EQ(result.value.height, 3);
  EXPECT_EQ(result.value.pixels, pixels);

  // A width of 256 + 1 read as two bytes is 257, too wide.
  data[32'985] = 1;
  WriteBytes("picture.dat", data);
  EXPECT_EQ(test_support::KindOf(glyphora09::ReadPictureFile("picture.dat", 32'984).fault),
            faults::FaultKind::kContent);
  EXPECT_EQ(test_support::KindOf(glyphora09::ReadPictureFile("missing.dat", 0).fault),
            faults::FaultKind::kOpen);
}

}  // namespace
}  // namespace glyphora09_tests
