// glyphora09's start-up: the banner on the console, the two data files, the
// screen, then the main loop. Every data-file failure ends the program before
// graphics mode, so its report stands on the text screen under the banner.
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialog_fonts.h"
#include "editor/last_resort_save.h"
#include "editor/page_document.h"
#include "editor/state.h"
#include "editor/window_title.h"
#include "editor09/commands.h"
#include "editor09/data_files.h"
#include "editor09/glyphora09.h"
#include "faults/error_numbers.h"
#include "files/files.h"
#include "fonts/font.h"
#include "fonts/palette_file.h"
#include "platform/pc.h"
#include "screen/input.h"

namespace glyphora09 {

namespace {

using editor::Editor;

constexpr const char* kWindowTitle = "GLYPHORA ver.0.9";

// Where glyphora09 differs from the shared editor's defaults.
editor::EditorProfile Glyphora09Profile() {
  editor::EditorProfile profile;
  profile.program_name = "glyphora09";
  profile.clicks_as_command_begins = true;
  profile.menus_take_undo = true;
  profile.picks_with_tone = true;
  profile.replace_keeps_picked_colour = true;
  profile.palette_timing = screen::PaletteTiming::kOneRun;
  profile.mouse_reset = screen::MouseResetForm::kConfinedAndShown;
  profile.prompt_look = dialogs::kPlainPrompt;
  profile.loads_other_fonts = false;
  return profile;
}

// The data file's path in the first directory that has an entry of that
// name; a file in none of them ends the program with a report that names
// each place looked in.
std::string FindDataFile(const char* name, const std::vector<std::string>& directories,
                         std::string_view operation) {
  std::string looked;
  for (const std::string& directory : directories) {
    std::string path = directory.empty() ? std::string(name) : directory + "/" + name;
    const int error = files::LookUp(path);
    if (error != ENOENT && error != ENOTDIR) return path;
    looked += (looked.empty() ? "" : ", ") + (directory.empty() ? "./" + path : path);
  }
  // The bare name says it all when the current directory was the only place.
  const bool only_here = directories.size() == 1 && directories.front().empty();
  pc::RunTimeError(
      faults::kErrorFileNotFound, operation,
      only_here ? std::string(name) : std::string(name) + " (looked in " + looked + ")");
}

void ReadPalette(const std::string& path) {
  const fonts::PaletteFileResult file = fonts::ReadPaletteFile(path);
  if (!file.ok() && faults::IsSystemFault(*file.fault)) {
    pc::RunTimeError(faults::ErrorNumberOf(*file.fault), "read palette", path);
  }
  if (!file.ok()) pc::RunTimeError(faults::kErrorReadShort, "read palette (too short)", path);
  Editor().palette = file.value;
}

// Two separate fonts from the same file: editing never changes the
// interface font. The edited font is current afterwards.
void LoadFonts(const std::string& path) {
  editor::EditorState& state = Editor();
  fonts::FontFileResult file = fonts::ReadFontFile(path);
  if (!file.ok()) {
    const fonts::FontFileReport report = fonts::FontFileReportOf(*file.fault);
    pc::RunTimeError(report.code, report.operation, path);
  }
  state.interface_font = file.value;
  pc::SetTitleFont(state.interface_font.bytes);
  state.edited_font = std::move(file.value);
  fonts::SelectFont(state.edited_font);
  dialogs::BindFonts(state.interface_font, state.edited_font);
}

void AllocateUndoCopy() {
  editor::EditorState& state = Editor();
  state.undo_copy.bytes.assign(state.edited_font.bytes.size(), 0);
  editor::SaveUndo();
}

// The picture lies behind the font, at the font's size from the front.
void ReadPicture(const std::string& path) {
  const std::size_t offset = fonts::FontBytes(fonts::CurrentWidth(), fonts::CurrentHeight());
  PictureFileResult file = ReadPictureFile(path, offset);
  if (!file.ok()) {
    switch (file.fault->kind) {
      case faults::FaultKind::kShort:
        pc::RunTimeError(faults::kErrorReadShort, "read picture (too short)", path);
      case faults::FaultKind::kContent:
      case faults::FaultKind::kEncode:
        pc::RunTimeError(faults::kErrorBadBitmap, "read picture (size out of range)", path);
      case faults::FaultKind::kOpen:
      case faults::FaultKind::kRead:
      case faults::FaultKind::kWrite:
        pc::RunTimeError(faults::ErrorNumberOf(*file.fault), "read picture", path);
    }
  }
  editor::EditorState& state = Editor();
  state.picture = std::move(file.value.pixels);
  state.picture_width = file.value.width;
  state.picture_height = file.value.height;
}

}  // namespace

// The start font: LOAD's steps after its prompt, the pointer hidden while
// they draw.
void LoadStartFont(const std::string& path) {
  screen::MouseHide();
  LoadFontNamed(path);
  screen::MouseShow();
}

void RunProgram(const StartFiles& files) {
  pc::SetWindowTitle(kWindowTitle);
  Editor() = editor::EditorState{};
  Editor().profile = Glyphora09Profile();
  Editor().guides_shown = pc::KeptGuidesShown();
  pc::ConsoleClear();
  pc::ConsoleWriteLine(kBanner);
  const std::vector<std::string> directories =
      files.data_directories.empty() ? std::vector<std::string>{""} : files.data_directories;
  ReadPalette(FindDataFile(kPaletteFileName, directories, "read palette"));
  const std::string data_file = FindDataFile(kDataFileName, directories, "read font");
  LoadFonts(data_file);
  AllocateUndoCopy();
  editor::MarkEditedFontKept();
  editor::InstallLastResortSave();
  pc::SetDocumentSource(editor::EditedFontDocument);
  ReadPicture(data_file);
  editor::ShowFontTitle();
  editor::RepaintScreen();
  if (files.font) LoadStartFont(*files.font);
  editor::ShowFontTitle();
  RunMainLoop();
}

}  // namespace glyphora09
