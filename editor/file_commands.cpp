// LOAD (a font or a palette) and SAVE. Every name is first looked up with the
// directory search; a failure there, and any file that cannot be read or
// written, is shown in a message box and changes nothing.
#include <algorithm>
#include <string>

#include "dialogs/menu.h"
#include "dialogs/prompts.h"
#include "editor/commands.h"
#include "editor/palette_file.h"
#include "editor/panels.h"
#include "editor/size_areas.h"
#include "editor/state.h"
#include "platform/pc.h"
#include "screen/input.h"

namespace editor {

namespace {

constexpr int kLoadMenuLeft = 150;
constexpr int kLoadMenuTop = 20;

enum LoadMenuItem : std::uint8_t { kFontItem = 1, kBitmapItem, kPaletteItem };

void ShowMessage(const char* utf8) {
  dialogs::MessageBox(fonts::MakeText(utf8));
}

// The font commands' message for a failed directory search.
void ShowFontSearchError(std::uint8_t result) {
  if (result == pc::kPathNotFound) {
    ShowMessage(" Path not found ");
  } else if (result == pc::kFileNotFound || result == pc::kNoMoreFiles) {
    ShowMessage(" File not found ");
  } else {
    ShowMessage(" DosError ");
  }
}

void ShowPaletteSearchError(std::uint8_t result) {
  if (result == pc::kPathNotFound) {
    ShowMessage("Neplatná cesta");
  } else if (result == pc::kFileNotFound || result == pc::kNoMoreFiles) {
    ShowMessage("Soubor nenalezen");
  } else {
    ShowMessage("DosError");
  }
}

// The font file name, completed with ".fon" and cut to three characters after
// its first "."; whether the extension is "fon" does not matter.
std::string FontFilePath() {
  auto& name = Editor().font_file_name;
  dialogs::FontNamePrompt(name);
  dialogs::HasExtension(name, fonts::MakeText("fon"));
  return fonts::TextToUtf8(name);
}

// Makes a font that has been read completely the edited font, with a fresh
// undo copy, and shows it at its size.
void TakeLoadedFont(fonts::Font font) {
  auto& editor = Editor();
  editor.edited_font = std::move(font);
  dialogs::SelectEditedFont();
  editor.undo_copy =
      fonts::MakeFont(fonts::FontWidth(editor.edited_font), fonts::FontHeight(editor.edited_font));
  screen::MouseHide();
  ClearTableAndGridAreas();
  DrawZoomedGlyph(editor.current_character);
  FrameCharacter(editor.current_character, kMarkColour);
  DrawWidthBar();
  DrawCharacterTable();
  screen::MouseShow();
  SaveUndo();
}

}  // namespace

void LoadMenu() {
  dialogs::SelectInterfaceFont();
  const std::uint8_t item =
      dialogs::PopupMenu(kLoadMenuLeft, kLoadMenuTop,
                         fonts::MakeText("Load...|Font *.FON|Bitmap *.BMP|Palette *.PAL|"));
  dialogs::ClickSound();
  dialogs::SelectEditedFont();
  if (item == kFontItem) {
    LoadFontCommand();
  } else if (item == kPaletteItem) {
    LoadPalette();
  }
  // "Bitmap *.BMP" is listed but does nothing.
}

void LoadFontCommand() {
  if (!dialogs::Confirm()) return;
  const std::string path = FontFilePath();
  const std::uint8_t search = pc::DosFindFirst(path);
  if (search != pc::kFound) {
    ShowFontSearchError(search);
    return;
  }
  // The whole file is read and checked before the edited font is given up.
  fonts::FontFileResult file = fonts::ReadFontFile(path);
  switch (file.status) {
    case fonts::FontFileStatus::kNotAFont:
      ShowMessage(" Not a font file ");
      return;
    case fonts::FontFileStatus::kCannotRead:
      ShowMessage(" DosError ");
      return;
    case fonts::FontFileStatus::kRead:
      TakeLoadedFont(std::move(file.font));
      return;
  }
}

void LoadPalette() {
  auto& editor = Editor();
  if (!dialogs::Confirm()) return;
  dialogs::PalettePrompt(editor.text_buffer);
  if (!dialogs::HasExtension(editor.text_buffer, fonts::MakeText("pal"))) {
    ShowMessage("Soubor není typu PAL");
    return;
  }
  const std::string path = fonts::TextToUtf8(editor.text_buffer);
  const std::uint8_t search = pc::DosFindFirst(path);
  if (search != pc::kFound) {
    ShowPaletteSearchError(search);
    return;
  }
  const PaletteFileResult file = ReadPaletteFile(path);
  switch (file.status) {
    case PaletteFileStatus::kTooShort:
      ShowMessage("Soubor není typu PAL");
      return;
    case PaletteFileStatus::kCannotRead:
      ShowMessage("DosError");
      return;
    case PaletteFileStatus::kRead:
      editor.palette = file.palette;
      screen::SetPalette(editor.palette);
      return;
  }
}

void SaveCommand() {
  const std::string path = FontFilePath();
  const std::uint8_t search = pc::DosFindFirst(path);
  if (search == pc::kPathNotFound) {
    ShowMessage(" Path not found ");
    return;
  }
  if (search != pc::kFound && search != pc::kFileNotFound && search != pc::kNoMoreFiles) {
    ShowMessage(" DosError ");
    return;
  }
  const auto& font = Editor().edited_font;
  const std::size_t size = std::min(
      fonts::FontBytes(fonts::FontWidth(font), fonts::FontHeight(font)), font.bytes.size());
  // Written completely or not at all: an older file of the name stays intact.
  if (fonts::WriteFileAtomically(path, std::span(font.bytes).first(size)) != 0) {
    ShowMessage(" DosError ");
  }
}

}  // namespace editor
