// Glyph sheets that the tests make themselves, a fresh directory for each
// test, and glyphcut run in-process on the headless PC.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace converter_tests {

inline constexpr int kSheetWidth = 320;
inline constexpr int kSheetHeight = 200;

// The picture pixel (x, y), counted from the top-left corner: neighbouring
// rows, columns and cells differ, and colour 100 (the sample's background)
// never appears.
std::uint8_t PatternPixel(int x, int y);
// 64,000 bytes of PatternPixel, top row first.
std::vector<std::uint8_t> PatternPicture();

// A colour-table entry as the file stores it.
struct BgrEntry {
  std::uint8_t blue = 0, green = 0, red = 0, reserved = 0;
};
// 256 entries, each colour different from its neighbours.
std::vector<BgrEntry> RampColourTable();

// A BMP file's contents; the defaults give a proper glyph sheet laid out as
// paint programs write it (colour table at 54, pixels at 1078, bottom row
// first). The other fields make the damaged and the unusual variants.
struct BmpOptions {
  std::vector<std::uint8_t> picture = PatternPicture();  // top row first
  std::vector<BgrEntry> colour_table = RampColourTable();
  std::array<char, 2> signature{'B', 'M'};
  std::uint32_t info_size = 40;  // the field; at least 40 bytes are written
  std::int32_t width = kSheetWidth;
  std::int32_t height = kSheetHeight;  // written negated for a top-down sheet
  bool top_down = false;
  std::uint16_t planes = 1;
  std::uint16_t bits = 8;
  std::uint32_t compression = 0;
  std::uint32_t colours_used = 0;
  std::size_t gap = 0;                        // bytes between table and pixels
  std::optional<std::uint32_t> pixel_offset;  // else right after table and gap
  std::optional<std::size_t> cut_to;          // the file ends after these bytes
};

std::vector<std::uint8_t> BmpBytes(const BmpOptions& options);
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path);
void WriteSheet(const std::string& path, const BmpOptions& options = {});

// The pixel (x, y) of code's glyph in a font of width x height cut from a
// picture of PatternPixel.
std::uint8_t ExpectedGlyphPixel(int code, int x, int y, int width, int height);

struct RunResult {
  std::optional<int> exit_code;  // none when the script was used up first
  std::string console;
  std::string errors;
};

// Runs glyphcut on a fresh headless PC with a glyphplay script.
RunResult RunGlyphcut(const std::string& script);

// The console lines a script gives for answers name, width and height, then
// a typing test of `typed` and a key once the sample waits.
std::string AnswersScript(const std::string& name, int width, int height,
                          const std::string& typed = "");

std::uint8_t ScreenPixel(int x, int y);

// Each test in a fresh temporary directory of its own.
class ConverterTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string directory_;

 private:
  std::string old_directory_;
};

}  // namespace converter_tests
