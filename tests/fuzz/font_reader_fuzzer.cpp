// Font files of any bytes: the checked read, the loading that ends the program
// on a bad file (and saving what it loaded), and the editor's LOAD > Font.
//
// A file is a font exactly when its first two bytes are a width 1..14 and a
// height 1..17 and it holds at least 140 + 138 * W * H bytes; a font read is
// exactly those first bytes, and anything else reads as nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "dialogs/dialog_fonts.h"
#include "editor/commands.h"
#include "editor/resources/resources.h"
#include "editor/state.h"
#include "fonts/font.h"
#include "fonts/text.h"
#include "fuzz_support.h"
#include "platform/pc.h"

namespace {

constexpr const char* kFileName = "f.fon";
constexpr const char* kSavedName = "g.fon";

// The font the file holds: its first 140 + 138 * W * H bytes, or nothing.
std::optional<std::vector<std::uint8_t>> FontInFile(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 2 || !fonts::IsFontSize(bytes[0], bytes[1])) return std::nullopt;
  const std::size_t size = fonts::FontBytes(bytes[0], bytes[1]);
  if (bytes.size() < size) return std::nullopt;
  return std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(size));
}

void CheckReadFontFile(const std::optional<std::vector<std::uint8_t>>& expected) {
  const fonts::FontFileResult result = fonts::ReadFontFile(kFileName);
  if (expected) {
    fuzz::Check(result.ok(), "a whole font reads");
    fuzz::Check(result.value.bytes == *expected, "the font read is the file's font prefix");
  } else {
    fuzz::Check(!result.ok() && !faults::IsSystemFault(*result.fault),
                "anything else is not a font");
    fuzz::Check(result.value.bytes.empty(), "a file that is not a font gives no font");
  }
}

// A font read whole writes back to the same bytes through the one writer.
void CheckWriteBack(const std::optional<std::vector<std::uint8_t>>& expected) {
  if (!expected) return;
  const fonts::FontFileResult result = fonts::ReadFontFile(kFileName);
  fuzz::Check(
      !fonts::WriteFontFile(kSavedName, result.value) && fuzz::ReadFile(kSavedName) == *expected,
      "the font read writes back to the same bytes");
}

// An editor as at start-up, editing a 3 x 5 font, with "f" offered as the
// font's name; the screen need not be painted for the command to run.
void PrepareEditor() {
  headless::Reset();
  auto& editor = editor::Editor();
  editor = editor::EditorState{};
  editor.interface_font = editor::InterfaceFont();
  editor.edited_font = fonts::MakeFont(3, 5);
  for (std::size_t i = 2; i < editor.edited_font.bytes.size(); ++i) {
    editor.edited_font.bytes[i] = static_cast<std::uint8_t>(i * 7);
  }
  editor.undo_copy = editor.edited_font;
  editor.font_file_name = fonts::MakeText("f");
  dialogs::BindFonts(editor.interface_font, editor.edited_font);
  fonts::SelectFont(editor.edited_font);
}

// "YEAH!!!" in the confirmation, then Enter on the offered name; the message
// box of a refused file then finds the input used up.
const std::vector<headless::Step>& LoadSteps() {
  static const std::vector<headless::Step> steps =
      fuzz::Steps("wait 300\nclick 180 38\nwait 300\nkey enter\nwait 50\n");
  return steps;
}

void CheckLoadFontCommand(const std::optional<std::vector<std::uint8_t>>& expected) {
  PrepareEditor();
  const std::vector<std::uint8_t> before = editor::Editor().edited_font.bytes;
  headless::Schedule(LoadSteps());
  const fuzz::RunResult run = fuzz::Run([] { editor::LoadFontCommand(); });
  const auto& editor = editor::Editor();
  fuzz::Check(run.ending != fuzz::Ending::kProgramEnded, "LOAD > Font never ends the program");
  if (expected) {
    fuzz::Check(run.ending == fuzz::Ending::kReturned, "LOAD > Font of a whole font returns");
    fuzz::Check(editor.edited_font.bytes == *expected, "the edited font is the file's font");
    fuzz::Check(editor.undo_copy.bytes.size() == expected->size(),
                "the undo copy has the loaded font's size");
    fuzz::Check(&fonts::CurrentFont() == &editor.edited_font, "the edited font is current");
  } else {
    fuzz::Check(editor.edited_font.bytes == before, "a refused file changes no font");
    fuzz::Check(editor.undo_copy.bytes == before, "a refused file changes no undo copy");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  fuzz::WriteFile(kFileName, bytes);
  const auto expected = FontInFile(bytes);
  CheckReadFontFile(expected);
  CheckWriteBack(expected);
  CheckLoadFontCommand(expected);
  return 0;
}
