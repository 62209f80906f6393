// LOAD (a font or a palette) and SAVE. A prompt left with Escape or with an
// empty name does nothing more. Every name is first looked up with the
// directory search; a failure there, and any file that cannot be read or
// written, is shown in a message box and changes nothing. SAVE over a file
// that is not the font's own asks "Really?" first.
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

#include "dialogs/menus.h"
#include "dialogs/message_box.h"
#include "dialogs/prompts.h"
#include "editor/commands.h"
#include "editor/font_files.h"
#include "editor/layout.h"
#include "editor/state.h"
#include "files/files.h"
#include "font_imports/font_imports.h"
#include "fonts/file_name.h"
#include "fonts/palette_file.h"
#include "platform/pc.h"

namespace editor {

namespace {

void ShowMessage(std::string_view utf8) {
  dialogs::MessageBox(fonts::MakeText(utf8));
}

void ShowPaletteSearchError(std::uint8_t result) {
  if (result == files::kPathNotFound) {
    ShowMessage("Neplatná cesta");
  } else if (result == files::kFileNotFound || result == files::kNoMoreFiles) {
    ShowMessage("Soubor nenalezen");
  } else {
    ShowMessage("DosError");
  }
}

// The font file name, completed with ".fon" and cut to three characters after
// its first "."; whether the extension is "fon" does not matter. None when
// the prompt was cancelled, and the remembered name is then as it was.
std::optional<std::string> FontFilePath() {
  auto& name = Editor().font_file_name;
  if (!dialogs::FontNamePrompt(name)) return std::nullopt;
  fonts::CompleteExtension(name, fonts::MakeText("fon"));
  return fonts::TextToUtf8(name);
}

// LOAD > Font takes a font of another program by the whole name it has, as
// those fonts are named ("Lat2-Terminus16.psf.gz"); any other name is
// completed and cut as FontFilePath does.
std::optional<std::string> LoadFontPath() {
  auto& editor = Editor();
  if (!editor.profile.loads_other_fonts) return FontFilePath();
  if (!dialogs::FontNamePrompt(editor.font_file_name)) return std::nullopt;
  const std::string typed = fonts::TextToUtf8(editor.font_file_name);
  if (font_imports::NamesImportableFont(typed)) return typed;
  fonts::CompleteExtension(editor.font_file_name, fonts::MakeText("fon"));
  return fonts::TextToUtf8(editor.font_file_name);
}

// A path given whole (not typed into the prompt) names a palette file when
// its file name ends in ".pal" in any case, as DOS names were written; the
// directories on the way may hold dots.
bool NamesPaletteFile(const std::string& path) {
  const std::string name = path.substr(path.rfind('/') + 1);
  const auto dot = name.rfind('.');
  if (dot == std::string::npos || name.size() - dot != 4) return false;
  std::string extension = name.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == "pal";
}

void ReadPaletteNamed(const std::string& path) {
  auto& editor = Editor();
  const std::uint8_t search = files::DosFindFirst(path);
  if (search != files::kFound) {
    ReportSearchFault("load", path, search);
    ShowPaletteSearchError(search);
    return;
  }
  const fonts::PaletteFileResult file = fonts::ReadPaletteFile(path);
  if (!file.ok() && !faults::IsSystemFault(*file.fault)) {
    ReportFileFault("load", path, "shorter than a palette");
    ShowMessage("Soubor není typu PAL");
    return;
  }
  if (!file.ok()) {
    ReportFileFault("load", path, file.fault->text);
    ShowMessage("DosError");
    return;
  }
  editor.palette = file.value;
  screen::SetPalette(editor.palette);
}

// The interface font's glyphs that fit in a message box across the screen.
constexpr std::size_t kMessageCharacters = 42;
constexpr std::string_view kLeftEmpty = " (left empty)";

}  // namespace

// An import's summary in one box: without its last words where they do not
// fit, and then cut, its end marked "...".
std::string FittedMessage(std::string line) {
  const auto length = [](const std::string& text) {
    return static_cast<std::size_t>(fonts::MakeText(text).length);
  };
  if (length(line) > kMessageCharacters && line.ends_with(kLeftEmpty)) {
    line.resize(line.size() - kLeftEmpty.size());
  }
  if (length(line) <= kMessageCharacters) return line;
  const fonts::Text text = fonts::MakeText(line);
  fonts::Text cut = text;
  cut.length = static_cast<std::uint8_t>(kMessageCharacters - 3);
  return fonts::TextToUtf8(cut) + "...";
}

void LoadMenu() {
  static constexpr dialogs::MenuItem kLoadMenu[] = {
      {"Font *.FON", LoadFontCommand},
      {"Bitmap *.BMP", LoadBitmapCommand},
      {"Palette *.PAL", LoadPalette},
  };
  dialogs::RunMenu(kLoadMenuLeft, dialogs::kMenuTop, "Load...", kLoadMenu);
}

void LoadFontCommand() {
  if (!dialogs::Confirm()) return;
  if (const std::optional<std::string> path = LoadFontPath()) LoadFontNamed(*path);
}

std::optional<std::string> ReadFontNamed(const std::string& path) {
  const std::uint8_t search = files::DosFindFirst(path);
  if (search != files::kFound) {
    ReportSearchFault("load", path, search);
    return std::string(FontSearchMessage(search));
  }
  if (const auto message = LoadEditedFont(path)) return std::string(*message);
  return std::nullopt;
}

void ShowLoadOutcome(const std::optional<std::string>& refusal) {
  if (refusal) {
    ShowMessage(*refusal);
  } else if (!Editor().import_summary.empty()) {
    ShowMessage(FittedMessage(Editor().import_summary));
  }
}

void LoadFontNamed(const std::string& path) {
  ShowLoadOutcome(ReadFontNamed(path));
}

void LoadPalette() {
  auto& editor = Editor();
  if (!dialogs::Confirm()) return;
  if (!dialogs::PalettePrompt(editor.text_buffer)) return;
  const fonts::Text pal = fonts::MakeText("pal");
  fonts::CompleteExtension(editor.text_buffer, pal);
  if (!fonts::ExtensionIs(editor.text_buffer, pal)) {
    ReportFileFault("load", fonts::TextToUtf8(editor.text_buffer), "the extension is not .pal");
    ShowMessage("Soubor není typu PAL");
    return;
  }
  ReadPaletteNamed(fonts::TextToUtf8(editor.text_buffer));
}

void LoadPaletteNamed(const std::string& path) {
  if (!NamesPaletteFile(path)) {
    ReportFileFault("load", path, "the extension is not .pal");
    ShowMessage("Soubor není typu PAL");
    return;
  }
  ReadPaletteNamed(path);
}

void SaveCommand() {
  const std::optional<std::string> path = FontFilePath();
  if (!path) return;
  const std::uint8_t search = files::DosFindFirst(*path);
  if (search == files::kPathNotFound) {
    ReportSearchFault("save", *path, search);
    ShowMessage(" Path not found ");
    return;
  }
  if (!SearchAllowsWrite(search)) {
    ReportSearchFault("save", *path, search);
    ShowMessage(" DosError ");
  } else if (SaveReplacesAnotherFile(*path) && !dialogs::Confirm()) {
    return;
  } else if (!WriteEditedFont(*path)) {
    ShowMessage(" DosError ");
  }
}

}  // namespace editor
