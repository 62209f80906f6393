#include "editor/font_files.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "dialogs/dialog_fonts.h"
#include "editor/panels.h"
#include "editor/size_areas.h"
#include "editor/state.h"
#include "files/files.h"
#include "font_imports/font_imports.h"
#include "fonts/font.h"
#include "fonts/text.h"
#include "platform/pc.h"
#include "screen/input.h"

namespace editor {

namespace {

// The font now in the file of that name is the edited font.
void KeepUnder(const std::string& path) {
  Editor().kept_font_name = path;
  MarkEditedFontKept();
}

}  // namespace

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

namespace {

std::string_view ProgramName() {
  return Editor().profile.program_name;
}

}  // namespace

void ReportFileFault(std::string_view command, const std::string& path, std::string_view reason) {
  pc::ConsoleWriteError(std::string(ProgramName()) + ": " + std::string(command) + " " + path +
                        ": " + std::string(reason));
}

void ReportFileError(std::string_view command, const std::string& path, int error_number) {
  ReportFileFault(command, path, std::strerror(error_number));
}

std::string_view FontSearchMessage(std::uint8_t search) {
  if (search == files::kPathNotFound) return " Path not found ";
  if (search == files::kFileNotFound || search == files::kNoMoreFiles) return " File not found ";
  return " DosError ";
}

namespace {

// A font of another program, made into a font with the import's defaults;
// it is kept under NAME.fon, which holds nothing yet, so it shows as changed
// and SAVE offers that name, never the source's.
std::optional<std::string_view> ImportEditedFont(const std::string& path) {
  font_imports::ImportOptions options;
  options.outline_px = font_imports::kDefaultOutlinePixels;
  // A true-colour page takes the nearest colours of the palette in force.
  options.palette = Editor().palette;
  options.advice_for_editor = true;
  const font_imports::ImportResult result = font_imports::ImportFontFile(path, options);
  if (!result.ok()) {
    // Standard error says what takes a font too large: glyphkit's import.
    ReportFileFault("load", path, result.fault->text);
    return result.value.too_large ? " Font too large " : " Not a font file ";
  }
  Editor().import_summary = font_imports::SummaryLine(result.value);
  ReportFileFault("load", path, Editor().import_summary);
  TakeLoadedFont(result.value.font);
  const std::string name = font_imports::ImportedFontName(path);
  Editor().kept_font_name = name;
  Editor().kept_font.clear();
  const fonts::Text text = fonts::MakeText(name);
  if (fonts::TextToUtf8(text) == name) Editor().font_file_name = text;
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> LoadEditedFont(const std::string& path) {
  Editor().import_summary.clear();
  NameGesture("LOAD " + path.substr(path.rfind('/') + 1));
  if (Editor().profile.loads_other_fonts && font_imports::NamesImportableFont(path)) {
    return ImportEditedFont(path);
  }
  fonts::FontFileResult file = fonts::ReadFontFile(path);
  if (!file.ok() && !faults::IsSystemFault(*file.fault)) {
    ReportFileFault("load", path, "not a font file");
    return " Not a font file ";
  }
  if (!file.ok()) {
    ReportFileFault("load", path, file.fault->text);
    return " DosError ";
  }
  TakeLoadedFont(std::move(file.value));
  KeepUnder(path);
  return std::nullopt;
}

void ReportSearchFault(std::string_view command, const std::string& path, std::uint8_t search) {
  if (search == files::kPathNotFound) {
    ReportFileFault(command, path, "path not found");
  } else if (search == files::kFileNotFound || search == files::kNoMoreFiles) {
    ReportFileFault(command, path, "file not found");
  } else {
    ReportFileError(command, path, search);
  }
}

bool SearchAllowsWrite(std::uint8_t search) {
  return search == files::kFound || search == files::kFileNotFound || search == files::kNoMoreFiles;
}

bool SaveReplacesAnotherFile(const std::string& path) {
  const files::FileKind kind = files::KindOf(path);
  if (kind == files::FileKind::kUnknown || kind == files::FileKind::kDirectory) return false;
  // An imported font is kept under a name it has not been written to yet.
  const EditorState& editor = Editor();
  const bool in_own_file = !editor.kept_font_name.empty() && !editor.kept_font.empty();
  return !(in_own_file && files::SameFile(path, editor.kept_font_name));
}

bool WriteEditedFont(const std::string& path) {
  if (const faults::WriteFault fault = fonts::WriteFontFile(path, Editor().edited_font)) {
    ReportFileFault("save", path, fault->text);
    return false;
  }
  KeepUnder(path);
  return true;
}

}  // namespace editor
