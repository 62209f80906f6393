// Running glyphora09 in-process on the headless PC, in a fresh working
// directory that holds its two data files, and looking at the result.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "editor/resources/resources.h"
#include "editor/state.h"
#include "editor09/data_files.h"
#include "editor09/glyphora09.h"
#include "fonts/font.h"
#include "fonts/text.h"
#include "platform/devices.h"
#include "platform/headless/headless.h"
#include "platform/pc.h"
#include "tests/editor/editor_run.h"
#include "tools/script.h"

namespace glyphora09_tests {

namespace fs = std::filesystem;

using editor_tests::PixelAt;
using editor_tests::Press;
using editor_tests::Wait;

// The menu-bar cells: left column x 248..281, right column 282..316, rows of
// 12 from the top: QUIT/COPY, LOAD/SWAP, SAVE/CLEAR, FONT/COLOR, UNDO/DOS..
inline const std::string kQuitCell = Press(260, 5);
inline const std::string kLoadCell = Press(260, 17);
inline const std::string kSaveCell = Press(260, 29);
inline const std::string kFontCell = Press(260, 41);
inline const std::string kUndoCell = Press(260, 53);
inline const std::string kCopyCell = Press(300, 5);
inline const std::string kSwapCell = Press(300, 17);
inline const std::string kClearCell = Press(300, 29);
inline const std::string kColourCell = Press(300, 41);
inline const std::string kDosCell = Press(300, 53);

// A press in a fixed box once its click sound is over and it waits.
inline std::string BoxPress(int x, int y) {
  return Wait(150) + Press(x, y);
}
inline const std::string kYeah = BoxPress(220, 17);
inline const std::string kNnno = BoxPress(220, 29);

// A name typed into a prompt that has just opened, ended with Enter.
inline std::string TypeLine(const std::string& text) {
  return Wait(150) + (text.empty() ? "" : "type " + text + "\n") + "wait 60\nkey enter\n";
}

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.flush()) << path;
}

inline std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

inline std::vector<std::uint8_t> Video() {
  const auto& video = pc::TheMachine().video;
  return {video.begin(), video.end()};
}

// The interface font's glyphs drawn as `utf8` at (x, y) are on the screen.
inline bool ShowsText(int x, int y, const fonts::Text& text) {
  const auto before = Video();
  const fonts::Font& was_current = fonts::CurrentFont();
  fonts::SelectFont(editor::Editor().interface_font);
  fonts::SetTextPos(x, y);
  fonts::DrawText(text);
  fonts::SelectFont(was_current);
  const bool same = Video() == before;
  std::ranges::copy(before, pc::TheMachine().video.begin());
  return same;
}
inline bool ShowsText(int x, int y, const std::string& utf8) {
  return ShowsText(x, y, fonts::MakeText(utf8));
}

// glyphora09 started in a directory of its own holding the data files as
// the build writes them (a test may overwrite them first).
class Glyphora09Test : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "glyphora09-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
    old_directory_ = fs::current_path();
    fs::current_path(directory_);
    WriteBytes(glyphora09::kPaletteFileName, glyphora09::BuiltPaletteFile());
    WriteBytes(glyphora09::kDataFileName, glyphora09::BuiltDataFile());
  }

  void TearDown() override {
    fs::current_path(old_directory_);
    fs::remove_all(directory_);
  }

  // The exit code where the program ended, none when the script ran out.
  static std::optional<int> Run(const std::string& script) {
    headless::Reset();
    const glyphplay::ParsedScript parsed = glyphplay::ParseScript(script);
    EXPECT_TRUE(parsed.ok) << "line " << parsed.error_line << ": " << parsed.error;
    headless::Schedule(parsed.steps);
    try {
      glyphora09::RunProgram();
    } catch (const headless::InputExhausted&) {
      return std::nullopt;
    } catch (const headless::ProgramEnded& ended) {
      return ended.code;
    }
  }

  static const fonts::Font& Edited() { return editor::Editor().edited_font; }
  static const fonts::Font& Undo() { return editor::Editor().undo_copy; }

  std::string directory_;
  fs::path old_directory_;
};

}  // namespace glyphora09_tests
