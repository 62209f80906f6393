// LOAD > Bitmap: a glyph sheet (BMP or PNG) cut into the edited font as
// glyphkit's cut cuts it, after "Really?", the sheet's name and the glyph
// size. Every refusal is a message box, and the font stays as it was.
#include <optional>
#include <string>

#include "dialogs/menus.h"
#include "dialogs/message_box.h"
#include "dialogs/prompts.h"
#include "editor/commands.h"
#include "editor/font_files.h"
#include "editor/history.h"
#include "editor/state.h"
#include "files/files.h"
#include "fonts/font.h"
#include "fonts/sheet_file.h"

namespace editor {

namespace {

constexpr std::uint8_t kSheetNameLimit = 30;
constexpr std::uint8_t kSizeDigits = 2;

void ShowMessage(const std::string& utf8) {
  dialogs::MessageBox(fonts::MakeText(FittedMessage(utf8)));
}

// The typed whole number 1..largest; none for anything else.
std::optional<int> SizeOf(const fonts::Text& text, int largest) {
  if (text.length == 0) return std::nullopt;
  int value = 0;
  for (int position = 1; position <= text.length; ++position) {
    const std::uint8_t code = fonts::CodeAt(text, position);
    if (code < '0' || code > '9') return std::nullopt;
    value = value * 10 + (code - '0');
  }
  if (value < 1 || value > largest) return std::nullopt;
  return value;
}

// One dimension, the current one offered; none when Escape left the prompt.
// A number outside 1..largest is refused with a message.
std::optional<int> AskGlyphSize(const char* label, int current, int largest) {
  fonts::Text answer = fonts::MakeText(std::to_string(current));
  if (!dialogs::LabelledOfferPrompt(fonts::MakeText(label), answer, kSizeDigits)) {
    return std::nullopt;
  }
  const std::optional<int> size = SizeOf(answer, largest);
  if (!size) ShowMessage(std::string(label) + " 1.." + std::to_string(largest));
  return size;
}

// The sheet read and cut, or the message of its refusal (also on standard
// error, whole).
std::optional<std::string> CutNamedSheet(const std::string& path, int width, int height) {
  const std::uint8_t search = files::DosFindFirst(path);
  if (search != files::kFound) {
    ReportSearchFault("load", path, search);
    return std::string(FontSearchMessage(search));
  }
  faults::Result<pictures::IndexedImage> sheet = fonts::ReadSheetFile(path);
  if (!sheet.ok()) {
    ReportFileFault("load", path, sheet.fault->text);
    return faults::IsSystemFault(*sheet.fault) ? " DosError " : " Not a BMP or PNG sheet ";
  }
  faults::Result<fonts::Font> font = fonts::CutSheet(sheet.value, width, height);
  if (!font.ok()) {
    ReportFileFault("load", path, font.fault->text);
    return " The sheet is too small ";
  }
  NameGesture("cut " + path.substr(path.rfind('/') + 1) + " " + std::to_string(width) + " \u00d7 " +
              std::to_string(height));
  TakeLoadedFont(std::move(font.value));
  return std::nullopt;
}

}  // namespace

void LoadBitmapCommand() {
  EditorState& state = Editor();
  if (!dialogs::Confirm()) return;
  fonts::Text name = state.sheet_name;
  if (!dialogs::LabelledOfferPrompt(fonts::MakeText("Sheet:"), name, kSheetNameLimit) ||
      name.length == 0) {
    return;
  }
  state.sheet_name = name;
  const auto width =
      AskGlyphSize("Glyph width:", fonts::FontWidth(state.edited_font), fonts::kMaxWidth);
  if (!width) return;
  const auto height =
      AskGlyphSize("Glyph height:", fonts::FontHeight(state.edited_font), fonts::kMaxHeight);
  if (!height) return;
  if (const auto refusal = CutNamedSheet(fonts::TextToUtf8(name), *width, *height)) {
    ShowMessage(*refusal);
  }
}

}  // namespace editor
