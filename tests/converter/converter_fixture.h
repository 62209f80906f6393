// Glyph sheets that the tests make themselves, a fresh directory for each
// test, and glyphcut run in-process on the headless PC.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bmp_writer.h"
#include "tests/support/scratch_directory.h"

namespace converter_tests {

using test_files::ReadBytes;
using test_files::WriteBytes;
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
  test_files::ScratchDirectory scratch_;
};

}  // namespace converter_tests
