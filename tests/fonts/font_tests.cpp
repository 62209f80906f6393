#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include "files/files.h"
#include "fonts/font.h"
#include "platform/headless/headless.h"
#include "platform/pc.h"
#include "tests/support/scratch_directory.h"

namespace {

// A path in a directory of this run's own, gone when the run ends: the tests
// of other builds and checkouts run beside these, and would meet the same
// names in the shared temporary directory.
std::string TempPath(const std::string& name) {
  static test_files::ScratchDirectory directory;
  if (directory.path().empty()) directory.Enter("font-tests");
  return directory.path() + "/" + name;
}

using test_files::ReadBytes;
using test_files::WriteBytes;

fonts::Font PatternFont(int width, int height) {
  fonts::Font font = fonts::MakeFont(width, height);
  for (std::size_t i = 2; i < font.bytes.size(); ++i) {
    font.bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  }
  return font;
}

TEST(FontRecord, SizesAndOffsets) {
  EXPECT_EQ(fonts::FontBytes(7, 11), 10766u);
  EXPECT_EQ(fonts::FontBytes(14, 17), 32984u);
  EXPECT_EQ(fonts::FontBytes(1, 1), 278u);
  EXPECT_EQ(fonts::FontBytes(255, 255), 8973590u);
  EXPECT_EQ(fonts::AdvanceWidthOffset(32), 2u);
  EXPECT_EQ(fonts::AdvanceWidthOffset(169), 139u);
  EXPECT_EQ(fonts::GlyphOffset(65, 7, 11) + 2 * 7 + 3, 2698u);
  const fonts::Font font = PatternFont(7, 11);
  const auto last = fonts::Glyph(font, 169);
  EXPECT_EQ(last.data() + last.size(), font.bytes.data() + font.bytes.size());
  EXPECT_TRUE(fonts::Glyph(font, 170).empty());
  EXPECT_TRUE(fonts::Glyph(font, 31).empty());
}

TEST(FontRecord, AShortRecordGivesNoGlyphBeyondItsEnd) {
  fonts::Font font = PatternFont(7, 11);
  font.bytes.resize(140 + 77);  // just the space glyph
  EXPECT_EQ(fonts::Glyph(font, 32).size(), 77u);
  EXPECT_TRUE(fonts::Glyph(font, 33).empty());
  font.bytes.resize(1);
  EXPECT_EQ(fonts::FontHeight(font), 0);
  EXPECT_EQ(fonts::AdvanceWidth(font, 169), 0);
}

TEST(FontFile, SaveAndLoadRoundTripByteForByte) {
  headless::Reset();
  for (auto [w, h] : {std::pair{7, 11}, std::pair{14, 17}, std::pair{1, 1}}) {
    const fonts::Font font = PatternFont(w, h);
    const std::string path = TempPath("round.fon");
    EXPECT_EQ(fonts::WriteFontFile(path, font), std::nullopt);
    EXPECT_EQ(ReadBytes(path), font.bytes);
    const fonts::FontFileResult loaded = fonts::ReadFontFile(path);
    EXPECT_EQ(faults::TextOf(loaded.fault), "");
    EXPECT_EQ(loaded.value.bytes, font.bytes);
  }
}

TEST(FontFile, ExtraBytesAfterTheFontAreNotRead) {
  const fonts::Font font = PatternFont(3, 4);
  auto bytes = font.bytes;
  bytes.insert(bytes.end(), {1, 2, 3, 4, 5});
  WriteBytes(TempPath("extra.fon"), bytes);
  const auto result = fonts::ReadFontFile(TempPath("extra.fon"));
  ASSERT_EQ(faults::TextOf(result.fault), "");
  EXPECT_EQ(result.value.bytes, font.bytes);
}

TEST(FontFile, DamagedFilesAreRefused) {
  const auto good = PatternFont(7, 11).bytes;
  using faults::FaultKind;
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    FaultKind kind;
  } cases[] = {
      {"empty", {}, FaultKind::kShort},
      {"one byte", {7}, FaultKind::kShort},
      {"header only", {7, 11}, FaultKind::kShort},
      {"one byte short", std::vector<std::uint8_t>(good.begin(), good.end() - 1),
       FaultKind::kShort},
      {"width 0", {0, 11, 1, 2, 3}, FaultKind::kContent},
      {"width 15", {15, 11}, FaultKind::kContent},
      {"height 0", {7, 0}, FaultKind::kContent},
      {"height 18", {7, 18}, FaultKind::kContent},
      {"both 255", std::vector<std::uint8_t>(70000, 255), FaultKind::kContent},
  };
  for (const auto& c : cases) {
    WriteBytes(TempPath("bad.fon"), c.bytes);
    const fonts::FontFileResult read = fonts::ReadFontFile(TempPath("bad.fon"));
    ASSERT_TRUE(!read.ok()) << c.what;
    EXPECT_EQ(read.fault->kind, c.kind) << c.what;
    EXPECT_TRUE(read.fault->text.starts_with("it is not a font file: ")) << read.fault->text;
    EXPECT_TRUE(read.value.bytes.empty()) << c.what;
  }
  // The system's faults: nothing of that name, and a directory, which opens
  // and cannot be read.
  const fonts::FontFileResult none = fonts::ReadFontFile(TempPath("none.fon"));
  ASSERT_TRUE(!none.ok());
  EXPECT_EQ(none.fault->kind, FaultKind::kOpen);
  EXPECT_EQ(none.fault->error_number, ENOENT);
  const fonts::FontFileResult directory = fonts::ReadFontFile(::testing::TempDir());
  ASSERT_TRUE(!directory.ok());
  EXPECT_EQ(directory.fault->kind, FaultKind::kRead);
  EXPECT_EQ(directory.fault->error_number, EISDIR);
}

TEST(FontFile, TheWriterWritesTheFontsOwnSizeAndTellsAFailure) {
  fonts::Font font = PatternFont(3, 4);
  const std::vector<std::uint8_t> whole = font.bytes;
  font.bytes.resize(font.bytes.size() + 5, 1);  // room beyond the font is not written
  EXPECT_EQ(fonts::WriteFontFile(TempPath("own.fon"), font), std::nullopt);
  EXPECT_EQ(ReadBytes(TempPath("own.fon")), whole);
  const faults::WriteFault fault = fonts::WriteFontFile(TempPath("own.fon") + "/below.fon", font);
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->kind, faults::FaultKind::kWrite);
  EXPECT_EQ(fault->error_number, ENOTDIR);
}

TEST(FontFile, AFailedWriteLeavesTheOlderFileAndNoTemporary) {
  const std::string directory = TempPath("atomic");
  ::mkdir(directory.c_str(), 0755);
  const std::string target = directory + "/kept.fon";
  WriteBytes(target, {1, 2, 3});
  const std::vector<std::uint8_t> bytes(100, 9);
  // The target is a directory: the rename fails.
  ::mkdir((directory + "/dir.fon").c_str(), 0755);
  EXPECT_NE(files::WriteFileSafely(directory + "/dir.fon", bytes), std::nullopt);
  // Through a regular file used as a directory: nothing can be created.
  EXPECT_NE(files::WriteFileSafely(target + "/x.fon", bytes), std::nullopt);
  EXPECT_EQ(ReadBytes(target), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(files::WriteFileSafely(target, bytes), std::nullopt);
  EXPECT_EQ(ReadBytes(target), bytes);
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_NE(info.st_mode & 0044, 0u);  // readable by others, as any saved file
  int entries = 0;
  for (const char* name : {"kept.fon", "dir.fon"}) {
    entries += ::stat((directory + "/" + name).c_str(), &info) == 0;
  }
  EXPECT_EQ(entries, 2);
  EXPECT_EQ(std::system(("test $(ls -A " + directory + " | wc -l) -eq 2").c_str()), 0);
}

}  // namespace
