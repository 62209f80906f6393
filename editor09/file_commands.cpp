// LOAD and SAVE of font files under a typed name, the sheet view of SAVE with
// a bitmap name, and the messages. No name is remembered between commands.
#include <optional>
#include <string>
#include <string_view>

#include "dialogs/prompts.h"
#include "editor/commands.h"
#include "editor/font_files.h"
#include "editor/state.h"
#include "editor09/commands.h"
#include "files/files.h"
#include "fonts/file_name.h"
#include "fonts/text.h"
#include "platform/pc.h"
#include "screen/input.h"

namespace glyphora09 {

namespace {

constexpr std::uint8_t kNameLimit = 40;
constexpr std::uint32_t kSheetViewMs = 3000;

struct FileName {
  std::string path;
  bool bitmap = false;
};

// The file-name prompt, starting empty, then the name normalised; none when
// the prompt was left with Escape or an empty name.
std::optional<FileName> AskFileName() {
  fonts::Text name;
  name.length = kNameLimit;
  if (!dialogs::FileNamePrompt(name, editor::Editor().profile.prompt_look)) return std::nullopt;
  CompleteFileName(name);
  return FileName{fonts::TextToUtf8(name), IsBitmapName(name)};
}

// The font commands' messages begin with the character of code 127, which
// the interface font draws like the cursor.
void ShowMarkedMessage(std::string_view message) {
  fonts::Text text;
  text.codes[0] = fonts::kCursorCode;
  text.length = 1;
  fonts::AppendText(text, fonts::MakeText(message));
  ShowMessage(text);
}

// The whole font as a glyph sheet for a fixed time, then the editor again
// with character 65 and colour 0 current.
void ShowSheet() {
  editor::DrawFontSheet();
  pc::Delay(kSheetViewMs);
  editor::RepaintScreen();
}

void SaveUnder(const std::string& path) {
  const std::uint8_t search = files::DosFindFirst(path);
  if (search == files::kPathNotFound || !editor::SearchAllowsWrite(search)) {
    editor::ReportSearchFault("save", path, search);
  }
  if (search == files::kPathNotFound) {
    ShowMarkedMessage(editor::FontSearchMessage(search));
  } else if (editor::SearchAllowsWrite(search) && editor::SaveReplacesAnotherFile(path) &&
             !Confirm()) {
    return;
  } else if (!editor::SearchAllowsWrite(search) || !editor::WriteEditedFont(path)) {
    ShowMessage(fonts::MakeText("DosError"));
  }
}

}  // namespace

void CompleteFileName(fonts::Text& name) {
  fonts::CompleteExtension(name, fonts::MakeText("fon"));
}

bool IsBitmapName(const fonts::Text& name) {
  return fonts::ExtensionIs(name, fonts::MakeText("bmp"));
}

void ShowMessage(const fonts::Text& text) {
  fonts::Text entry;
  entry.length = 0;
  dialogs::LabelledPrompt(text, entry, editor::Editor().profile.prompt_look);
}

// Whatever the extension, the file found is read as a font file; one that
// cannot be one leaves the edited font as it was.
void LoadFontCommand() {
  screen::MouseHide();
  if (const std::optional<FileName> name = AskFileName()) LoadFontNamed(name->path);
  screen::MouseShow();
}

void LoadFontNamed(const std::string& path) {
  const std::uint8_t search = files::DosFindFirst(path);
  if (search != files::kFound) editor::ReportSearchFault("load", path, search);
  const std::optional<std::string_view> message =
      search == files::kFound ? editor::LoadEditedFont(path) : editor::FontSearchMessage(search);
  if (message) ShowMarkedMessage(*message);
}

void SaveCommand() {
  screen::MouseHide();
  if (const std::optional<FileName> name = AskFileName()) {
    if (name->bitmap) {
      ShowSheet();
    } else {
      SaveUnder(name->path);
    }
  }
  screen::MouseShow();
}

}  // namespace glyphora09
