// The editor's commands, run by the main loop for a press on a panel or a
// menu-bar cell. Each runs to completion and leaves the edited font current.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "command_line/version.h"
#include "editor/font_edits.h"

namespace editor {

// Pixel editing and selection (press regions of the main loop).
void PaintPixel();
void SelectCharacter();
// Moves the table frame from the current character to code, makes it current
// and shows its zoomed glyph and width bar; the pointer is the caller's.
void MakeCharacterCurrent(std::uint8_t code);
void SelectSwatchColour();
void PickGlyphColour();
void SetAdvanceWidth();

// Whole characters and undo.
void UndoLastChange();
void ClearCharacter();
void CopyCharacter();
void SwapCharacters();
// The character of the next press in the table (none for a press elsewhere
// or on a cell after 169), with the window title saying what is waited for;
// the press that started the command is not taken.
std::optional<std::uint8_t> PickTableCharacter(std::string_view waiting_title);

// Glyph transforms: the arrow pad and the Font menu.
void ShiftGlyph();
// One step of the arrow pad in a direction: the undo copy, the rotation of the
// current glyph and its redraw.
void RotateCurrentGlyph(Direction direction);
void FontMenu();
void ShiftAllGlyphs();
void ClearAllGlyphs();
void ResizeFont();
void AddCzechLetters();

// Colours.
void ColourMenu();
void SwapColours();
void ReplaceColour();

// glyphora's banner: the start-up message and the DOS shell's first line.
inline constexpr std::string_view kBanner = "GLYPHORA ver." GLYPH_SHORT_VERSION;

// Files, the DOS shell and quitting.
void LoadMenu();
void LoadFontCommand();
// LOAD > Bitmap: "Really?", the sheet's name, the glyph width and height
// (the current ones offered), then the sheet cut into the edited font.
void LoadBitmapCommand();
void LoadPalette();
// The steps of LOAD after the name is known: the directory search, the read
// and the message of a refusal.
void LoadFontNamed(const std::string& path);
// The same without a word on the screen: the message of a refusal, if any.
std::optional<std::string> ReadFontNamed(const std::string& path);
// The message of a refusal, or else the summary of an import, in a box.
void ShowLoadOutcome(const std::optional<std::string>& refusal);
// A line of at most 42 codes for a message box across the screen.
std::string FittedMessage(std::string line);
void LoadPaletteNamed(const std::string& path);
// SAVE: the edited font under the name the prompt offers and the user edits;
// over a file that is not the font's own only once Confirm says so.
void SaveCommand();
void DosShell();
// The command interpreter on the text console under the banner and "Type EXIT
// to return to glyphora...", then RepaintScreen.
void RunShell(std::string_view banner);
void QuitCommand();

// Preview and try. The sheet hides the pointer and shows every glyph at
// (W * (n mod 20), H * (n div 20)), n = code - 32, on the font background.
void DrawFontSheet();
void PreviewFont();
void TryFont();

// The menu-bar cell under the pointer, and the main loop that never returns.
void RunMenuCommand();
[[noreturn]] void RunMainLoop();

}  // namespace editor
