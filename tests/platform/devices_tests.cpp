#include <gtest/gtest.h>

#include "fonts/codepage.h"
#include "platform/devices.h"

namespace {

TEST(Dac, WritesComponentsAndMovesToTheNextEntry) {
  pc::Dac dac;
  pc::WriteDacPort(dac, pc::kPortDacWriteIndex, 255);
  for (const std::uint8_t v : std::array<std::uint8_t, 6>{1, 2, 3, 0x7F, 5, 6})
    pc::WriteDacPort(dac, pc::kPortDacData, v);
  EXPECT_EQ(dac.entries[255], (std::array<std::uint8_t, 3>{1, 2, 3}));
  // The index wraps to 0 after 255; components keep their low six bits.
  EXPECT_EQ(dac.entries[0], (std::array<std::uint8_t, 3>{0x3F, 5, 6}));
  pc::WriteDacPort(dac, pc::kPortDacWriteIndex, 7);
  pc::WriteDacPort(dac, pc::kPortDacData, 9);
  pc::WriteDacPort(dac, pc::kPortDacWriteIndex, 8);  // a new index starts again at red
  pc::WriteDacPort(dac, pc::kPortDacData, 10);
  EXPECT_EQ(dac.entries[7][0], 9);
  EXPECT_EQ(dac.entries[8][0], 10);
}

TEST(Dac, ShownColourWidensSixBitsAndAppliesThePelMask) {
  pc::Dac dac;
  dac.entries[0x13] = {63, 32, 1};
  dac.entries[0x03] = {0, 1, 2};
  EXPECT_EQ(pc::ShownColour(dac, 0x13), (std::array<std::uint8_t, 3>{255, 130, 4}));
  dac.pel_mask = 0x0F;
  EXPECT_EQ(pc::ShownColour(dac, 0x13), (std::array<std::uint8_t, 3>{0, 4, 8}));
}

TEST(Dac, BiosDefaultsStartWithTheSixteenEgaColours) {
  pc::Dac dac;
  pc::LoadBiosDefaultColours(dac);
  EXPECT_EQ(dac.entries[1], (std::array<std::uint8_t, 3>{0, 0, 42}));
  EXPECT_EQ(dac.entries[15], (std::array<std::uint8_t, 3>{63, 63, 63}));
  EXPECT_EQ(dac.entries[31], (std::array<std::uint8_t, 3>{63, 63, 63}));
  EXPECT_EQ(dac.entries[32], (std::array<std::uint8_t, 3>{0, 0, 63}));
}

TEST(MouseDriver, ReportsDoubledColumnsClampedToTheRanges) {
  pc::MouseDriver mouse;
  mouse.pixel_x = 319;
  mouse.pixel_y = 199;
  EXPECT_EQ(pc::ReportMouse(mouse).column, 638);
  EXPECT_EQ(pc::ReportMouse(mouse).row, 199);
  mouse.column_max = 636;
  mouse.row_max = 198;
  EXPECT_EQ(pc::ReportMouse(mouse).column >> 1, 318);
  EXPECT_EQ(pc::ReportMouse(mouse).row, 198);
  pc::ResetMouseDriver(mouse);
  EXPECT_EQ(pc::ReportMouse(mouse).column, 638);
  EXPECT_FALSE(pc::PointerShown(mouse));
}

TEST(KeyBuffer, HoldsFifteenKeystrokesInOrder) {
  pc::KeyBuffer buffer;
  for (std::uint16_t k = 1; k <= 16; ++k) EXPECT_EQ(pc::PushKey(buffer, k), k <= 15);
  std::uint16_t key = 0;
  for (std::uint16_t k = 1; k <= 15; ++k) {
    ASSERT_TRUE(pc::PopKey(buffer, key));
    EXPECT_EQ(key, k);
  }
  EXPECT_FALSE(pc::PopKey(buffer, key));
}

TEST(CodePage, CzechLettersRoundTripAndOthersBecomeQuestionMarks) {
  const auto codes = fonts::CodesFromUtf8("Soubor není typu PAL ČřŽ€");
  ASSERT_EQ(codes.size(), 25u);
  EXPECT_EQ(codes[10], 161);  // í
  EXPECT_EQ(codes[21], 128);  // Č
  EXPECT_EQ(codes[22], 169);  // ř
  EXPECT_EQ(codes[23], 146);  // Ž
  EXPECT_EQ(codes[24], '?');
  EXPECT_EQ(fonts::Utf8FromCodes(std::span(codes).first(24)), "Soubor není typu PAL ČřŽ");
}

TEST(CodePage, MalformedOrCutUtf8NeverReadsPastTheEnd) {
  for (std::string_view bad : {"\xC4", "\xE2\x82", "\xFF", "a\x80"}) {
    const auto codes = fonts::CodesFromUtf8(bad);
    EXPECT_FALSE(codes.empty());
    EXPECT_EQ(codes.back(), '?');
  }
}

}  // namespace
