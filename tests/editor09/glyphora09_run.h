// Running glyphora09 in-process on the headless PC, in a fresh working
// directory that holds its two data files, and looking at the result.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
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
#include "screen/text_drawing.h"
#include "tests/editor/editor_run.h"
#include "tests/support/scratch_directory.h"

namespace glyphora09_tests {

namespace fs = std::filesystem;

using editor_tests::PixelAt;
using editor_tests::Press;
using editor_tests::Wait;

// The menu-bar cells.
inline const std::string kQuitCell = Press(screen_places::kQuitCell);
inline const std::string kLoadCell = Press(screen_places::kLoadCell);
inline const std::string kSaveCell = Press(screen_places::kSaveCell);
inline const std::string kFontCell = Press(screen_places::kFontCell);
inline const std::string kUndoCell = Press(screen_places::kUndoCell);
inline const std::string kCopyCell = Press(screen_places::kCopyCell);
inline const std::string kSwapCell = Press(screen_places::kSwapCell);
inline const std::string kClearCell = Press(screen_places::kClearCell);
inline const std::string kColourCell = Press(screen_places::kColourCell);
inline const std::string kDosCell = Press(screen_places::kDosCell);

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

using test_files::Entries;
using test_files::ReadBytes;
using test_files::WriteBytes;

inline std::vector<std::uint8_t> Video() {
  const auto& video = pc::TheMachine().video;
  return {video.begin(), video.end()};
}

// The interface font's glyphs drawn as `utf8` at (x, y) are on the screen.
inline bool ShowsText(int x, int y, const fonts::Text& text) {
  const auto before = Video();
  const fonts::Font& was_current = fonts::CurrentFont();
  fonts::SelectFont(editor::Editor().interface_font);
  screen::SetTextPos(x, y);
  screen::DrawText(text);
  fonts::SelectFont(was_current);
  const bool same = Video() == before;
  std::ranges::copy(before, pc::TheMachine().video.begin());
  return same;
}
inline bool ShowsText(int x, int y, const std::string& utf8) {
  return ShowsText(x, y, fonts::MakeText(utf8));
}

// The two data files as the build writes them, into the working directory.
inline void WriteDataFiles() {
  WriteBytes(glyphora09::kPaletteFileName, glyphora09::BuiltPaletteFile());
  WriteBytes(glyphora09::kDataFileName, glyphora09::BuiltDataFile());
}

// glyphora09 started in a directory of its own holding the data files as
// the build writes them (a test may overwrite them first).
class Glyphora09Test : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_.Enter("glyphora09-test");
    WriteDataFiles();
  }

  void TearDown() override { scratch_.Leave(); }

  // The exit code where the program ended, none when the script ran out.
  static std::optional<int> Run(const std::string& script) {
    return editor_tests::RunScripted(script, [] { glyphora09::RunProgram(); });
  }

  static const fonts::Font& Edited() { return editor::Editor().edited_font; }
  static const fonts::Font& Undo() { return editor::Editor().undo_copy; }

  test_files::ScratchDirectory scratch_;
};

}  // namespace glyphora09_tests
