// glyphora09's start-up: the banner on the console, the two data files, the
// screen, then the main loop. Every data-file failure ends the program before
// graphics mode, so its report stands on the text screen under the banner.
#include "dialogs/menu.h"
#include "editor/palette_file.h"
#include "editor/state.h"
#include "editor/window_title.h"
#include "editor09/commands.h"
#include "editor09/data_files.h"
#include "editor09/glyphora09.h"
#include "fonts/font.h"
#include "platform/pc.h"

namespace glyphora09 {

namespace {

using editor::Editor;

constexpr const char* kWindowTitle = "GLYPHORA ver.0.9";

void ReadPalette() {
  const editor::PaletteFileResult file = editor::ReadPaletteFile(kPaletteFileName);
  switch (file.status) {
    case editor::PaletteFileStatus::kCannotRead:
      pc::RunTimeError(pc::RunTimeErrorNumber(file.error_number, pc::kErrorReadFault),
                       "read palette", kPaletteFileName);
    case editor::PaletteFileStatus::kTooShort:
      pc::RunTimeError(pc::kErrorReadShort, "read palette (too short)", kPaletteFileName);
    case editor::PaletteFileStatus::kRead:
      break;
  }
  Editor().palette = file.palette;
}

// Two separate fonts from the same file: editing never changes the
// interface font. The edited font is current afterwards.
void LoadFonts() {
  editor::EditorState& state = Editor();
  fonts::LoadFont(state.interface_font, kDataFileName);
  fonts::LoadFont(state.edited_font, kDataFileName);
  dialogs::BindFonts(state.interface_font, state.edited_font);
}

void AllocateUndoCopy() {
  editor::EditorState& state = Editor();
  state.undo_copy.bytes.assign(state.edited_font.bytes.size(), 0);
  editor::SaveUndo();
}

// The picture lies behind the font, at the font's size from the front.
void ReadPicture() {
  const std::size_t offset = fonts::FontBytes(fonts::CurrentWidth(), fonts::CurrentHeight());
  PictureFileResult file = ReadPictureFile(kDataFileName, offset);
  switch (file.status) {
    case PictureFileStatus::kCannotRead:
      pc::RunTimeError(pc::RunTimeErrorNumber(file.error_number, pc::kErrorReadFault),
                       "read picture", kDataFileName);
    case PictureFileStatus::kTooShort:
      pc::RunTimeError(pc::kErrorReadShort, "read picture (too short)", kDataFileName);
    case PictureFileStatus::kBadSize:
      pc::RunTimeError(pc::kErrorBadBitmap, "read picture (size out of range)", kDataFileName);
    case PictureFileStatus::kRead:
      break;
  }
  editor::EditorState& state = Editor();
  state.picture = std::move(file.picture.pixels);
  state.picture_width = file.picture.width;
  state.picture_height = file.picture.height;
}

}  // namespace

void RunProgram() {
  pc::SetWindowTitle(kWindowTitle);
  Editor() = editor::EditorState{};
  Editor().form = editor::Form::kGlyphora09;
  pc::ConsoleClear();
  pc::ConsoleWriteLine(kBanner);
  ReadPalette();
  LoadFonts();
  AllocateUndoCopy();
  editor::MarkEditedFontKept();
  ReadPicture();
  editor::ShowFontTitle();
  editor::RepaintScreen();
  RunMainLoop();
}

}  // namespace glyphora09
