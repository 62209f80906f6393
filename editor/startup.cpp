// glyphora's start-up: the built-in resources, the edited font and its undo
// copy, the screen and the banner, then the main loop.
#include "dialogs/dialog_fonts.h"
#include "dialogs/message_box.h"
#include "editor/commands.h"
#include "editor/glyphora.h"
#include "editor/last_resort_save.h"
#include "editor/page_document.h"
#include "editor/resources/resources.h"
#include "editor/state.h"
#include "editor/window_title.h"
#include "fonts/font.h"
#include "fonts/text.h"
#include "platform/pc.h"

namespace glyphora {

namespace {

using editor::Editor;

// glyphora is the shared editor as it stands: every default of the profile.
editor::EditorProfile GlyphoraProfile() {
  return editor::EditorProfile{};
}

// The current font's width and height are the interface font's until the
// edited font exists.
void BindResources() {
  editor::EditorState& state = Editor();
  state.palette = editor::DefaultPalette();
  state.interface_font = editor::InterfaceFont();
  pc::SetTitleFont(state.interface_font.bytes);
  const auto picture = editor::ArrowPadPicture();
  state.picture.assign(picture.begin(), picture.end());
  state.picture_width = editor::kArrowPadWidth;
  state.picture_height = editor::kArrowPadHeight;
  fonts::SelectFont(state.interface_font);
  dialogs::BindFonts(state.interface_font, state.edited_font);
}

void AllocateFonts() {
  editor::EditorState& state = Editor();
  const std::size_t size = fonts::FontBytes(fonts::CurrentWidth(), fonts::CurrentHeight());
  state.undo_copy.bytes.assign(size, 0);
  state.edited_font.bytes.assign(size, 0);
}

void CopyInterfaceFontIntoEditedFont() {
  editor::EditorState& state = Editor();
  state.edited_font.bytes = state.interface_font.bytes;
  fonts::SelectFont(state.edited_font);
}

// The font named at start: read as LOAD reads it, before the screen is first
// drawn, and its name offered by SAVE when the prompt can hold it as it is.
// What LOAD would show (a refusal, an import's summary) waits for the banner.
std::optional<std::string> ReadStartFont(const std::string& path) {
  const fonts::Text name = fonts::MakeText(path);
  if (fonts::TextToUtf8(name) == path) Editor().font_file_name = name;
  return editor::ReadFontNamed(path);
}

}  // namespace

void RunProgram(const StartFiles& files) {
  Editor() = editor::EditorState{};
  Editor().profile = GlyphoraProfile();
  Editor().guides_shown = pc::KeptGuidesShown();
  BindResources();
  Editor().font_file_name = fonts::Text{};
  AllocateFonts();
  CopyInterfaceFontIntoEditedFont();
  editor::MarkEditedFontKept();
  editor::InstallLastResortSave();
  pc::SetDocumentSource(editor::EditedFontDocument);
  editor::SaveUndo();
  const std::optional<std::string> refusal = files.font ? ReadStartFont(*files.font) : std::nullopt;
  editor::ShowFontTitle();
  editor::RepaintScreen();
  dialogs::MessageBox(fonts::MakeText(editor::kBanner));
  if (files.font) editor::ShowLoadOutcome(refusal);
  if (files.palette) editor::LoadPaletteNamed(*files.palette);
  editor::ShowFontTitle();
  editor::RunMainLoop();
}

}  // namespace glyphora
