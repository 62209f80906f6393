// Damaged and unusual inputs fed to glyphcut, glyphora and glyphora09 through
// the glyphplay binary, one row of the table each, every row in a fresh
// directory: what the program must show, its exit status, and which files
// with which bytes are left.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "fixtures.h"
#include "row.h"
#include "row_run.h"

namespace damaged {

// A row is printed as its name; its bytes would fill pages.
void PrintTo(const Row& row, std::ostream* out) {
  *out << row.name;
}

namespace {

constexpr int kScreenWidth = 320;
constexpr const char* kStillRunning = "glyphplay: still running at end of script\n";
constexpr const char* kNamePrompt = "Type path and filename of .BMP file...\n";

// The message box of glyphora: the text between two of the interface font's
// widths, a border of 25 ringed with 30, at y 50, centred.
void ExpectBox(const Bytes& dump, const Bytes& text) {
  const int w = 7 * static_cast<int>(text.size()) + 14, x = (kScreenWidth - w) / 2;
  EXPECT_EQ(dump[kScreenWidth * 50 + x], 25);
  EXPECT_EQ(dump[kScreenWidth * 52 + x + 2], 30);
  EXPECT_EQ(dump[kScreenWidth * 68 + x + w - 1], 25);
  EXPECT_TRUE(ShowsText(dump, x + 5, 55, text));
}

// glyphora09's message: a labelled prompt with no room for an answer, the
// label followed by the cursor glyph, a border of 20 three pixels thick.
void ExpectBox09(const Bytes& dump, Bytes text) {
  const int w = 7 * (static_cast<int>(text.size()) + 1) + 8, x = (kScreenWidth - w) / 2;
  EXPECT_EQ(dump[kScreenWidth * 50 + x], 20);
  EXPECT_EQ(dump[kScreenWidth * 52 + x + 2], 20);
  EXPECT_EQ(dump[kScreenWidth * 68 + x + w - 1], 20);
  text.push_back(127);
  EXPECT_TRUE(ShowsText(dump, x + 5, 55, text));
}

// The editors' lines on standard error that say why a file command failed
// ("glyphora: save x.fon: Permission denied"), and what is left.
std::pair<std::vector<std::string>, std::string> SplitReasons(const Row& row,
                                                              const std::string& err) {
  const std::string prefix = row.program == Program::kGlyphora09 ? "glyphora09: " : "glyphora: ";
  std::vector<std::string> reasons;
  std::string rest;
  std::size_t at = 0;
  while (at < err.size()) {
    const std::size_t end = std::min(err.find('\n', at), err.size());
    const std::string line = err.substr(at, end - at);
    const bool reason =
        row.program != Program::kGlyphcut && line.rfind(prefix, 0) == 0 &&
        (line.find(": load ") != std::string::npos || line.find(": save ") != std::string::npos);
    if (reason) {
      reasons.push_back(line);
    } else {
      rest += err.substr(at, end + 1 - at);
    }
    at = end + 1;
  }
  return {reasons, rest};
}

void ExpectMessage(const Row& row, const RunResult& run, const RowDirectory& directory) {
  switch (row.message) {
    case Message::kNone:
      break;
    case Message::kConsoleLine: {
      const std::string tail = kNamePrompt + row.text + "\n";
      ASSERT_GE(run.out.size(), tail.size()) << run.out;
      EXPECT_EQ(run.out.substr(run.out.size() - tail.size()), tail);
      break;
    }
    case Message::kReport: {
      const std::string head = "Runtime error " + std::to_string(row.status) + " at ";
      const std::string tail = ": " + row.text + "\n";
      EXPECT_EQ(run.err.rfind(head, 0), 0u) << run.err;
      ASSERT_GE(run.err.size(), head.size() + tail.size()) << run.err;
      EXPECT_EQ(run.err.substr(run.err.size() - tail.size()), tail) << run.err;
      EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
      break;
    }
    case Message::kBox:
    case Message::kBox09: {
      const auto dump = ReadBytes(directory.Base() + "/message.dump");
      ASSERT_TRUE(dump) << "no message.dump: the program ended first";
      if (row.message == Message::kBox) {
        ExpectBox(*dump, Codes(row.text));
      } else {
        ExpectBox09(*dump, Codes(row.text));
      }
      break;
    }
  }
  if (row.message != Message::kReport) {
    const auto [reasons, rest] = SplitReasons(row, run.err);
    EXPECT_EQ(rest, row.program == Program::kGlyphcut ? "" : kStillRunning);
    // A failed load or save says why on standard error, beside its box.
    if (row.message == Message::kBox || row.message == Message::kBox09) {
      EXPECT_FALSE(reasons.empty()) << "no reason on standard error: " << run.err;
    }
    if (!row.reason.empty()) {
      EXPECT_TRUE(std::any_of(
          reasons.begin(), reasons.end(),
          [&](const std::string& line) { return line.find(row.reason) != std::string::npos; }))
          << "no reason with \"" << row.reason << "\": " << run.err;
    }
  }
}

// Each pixel of the shot has the colour the adapter shows for the entry of
// its framebuffer byte: six bits per component, widened again to eight.
void ExpectShownPalette(const Bytes& palette, const RowDirectory& directory) {
  const auto dump = ReadBytes(directory.Base() + "/screen.dump");
  const auto shot = ReadShot(directory.Base() + "/screen.png");
  ASSERT_TRUE(dump && shot) << "no screen.dump or screen.png";
  ASSERT_EQ(shot->size(), 3 * dump->size());
  for (std::size_t i = 0; i < dump->size(); ++i) {
    for (int c = 0; c < 3; ++c) {
      const int dac = palette[3 * (*dump)[i] + c] >> 2;
      ASSERT_EQ((*shot)[3 * i + c], (dac << 2) | (dac >> 4))
          << "pixel " << i % kScreenWidth << ", " << i / kScreenWidth << " of colour "
          << int{(*dump)[i]};
    }
  }
}

void ExpectHolds(const RowDirectory& directory, const std::string& path, const Bytes& bytes) {
  const auto now = ReadBytes(directory.Work() + "/" + path);
  ASSERT_TRUE(now) << path << " is missing";
  EXPECT_EQ(now->size(), bytes.size()) << path;
  EXPECT_TRUE(*now == bytes) << path << " holds other bytes";
}

void ExpectFiles(const Row& row, const RowDirectory& directory) {
  EXPECT_EQ(Listing(directory.Work()), row.listing);
  for (const auto& [path, bytes] : row.written) ExpectHolds(directory, path, bytes);
  for (const auto& file : row.files) {
    const bool rewritten = std::ranges::any_of(
        row.written, [&file](const auto& written) { return written.first == file.first; });
    if (!rewritten) ExpectHolds(directory, file.first, file.second);
  }
}

class DamagedInput : public ::testing::TestWithParam<Row> {};

TEST_P(DamagedInput, EndsAsItsRowStates) {
  const Row& row = GetParam();
  ASSERT_FALSE(BuiltDataFile().empty()) << "the build's glyphora.dat is missing";
  RowDirectory directory;
  std::string reason;
  if (row.disk && !directory.Mount(*row.disk, reason)) GTEST_SKIP() << reason;
  directory.Put(row);

  const RunResult run = RunRow(row, directory);
  EXPECT_EQ(run.status, row.status) << "stdout:\n" << run.out << "stderr:\n" << run.err;
  ExpectMessage(row, run, directory);
  if (row.whole_stdout) {
    EXPECT_EQ(run.out, *row.whole_stdout);
  }
  if (row.no_screen) {
    EXPECT_FALSE(ReadBytes(directory.Base() + "/screen.dump")) << "the screen came up";
  }
  if (row.shown_palette) ExpectShownPalette(*row.shown_palette, directory);
  ExpectFiles(row, directory);
}

INSTANTIATE_TEST_SUITE_P(Rows, DamagedInput, ::testing::ValuesIn(AllRows()),
                         [](const ::testing::TestParamInfo<Row>& row) { return row.param.name; });

}  // namespace
}  // namespace damaged
