// glyphora09's own commands: the fixed menu boxes, LOAD, SAVE, the sheet
// view, the messages, DOS.. and QUIT, and the menu bar that runs them. The
// editing operations are the shared editor's (editor/commands.h), which take
// glyphora09's ways from the profile its start-up sets.
#pragma once

#include <string>
#include <string_view>

#include "fonts/text.h"

namespace glyphora09 {

// The console line at start-up and above the DOS shell.
inline constexpr std::string_view kBanner = "GLYPHORA ver.0.9  Creating fonts in 256colors/320x200";

// The fixed boxes at (198, 0), each answered by the next press, or by the
// press that opened it where that is let go of on the box's items. Confirm:
// "Really?"; true only for an answer on "YEAH!!!" (x 198..246, y 12..23).
bool Confirm();
// COLOR: REPLACE or SWAP, after an undo copy of their own.
void ColourMenu();
// FONT: SHIFT, CLEAR, RESIZE (confirmed) or CZECH, after an undo copy.
void FontMenu();

// Completes a name without "." with ".fon" and keeps at most three
// characters after its first ".".
void CompleteFileName(fonts::Text& name);
// Whether those three characters are exactly "bmp": LOAD then shows the
// picture, SAVE writes nothing.
bool IsBitmapName(const fonts::Text& name);
// LOAD's steps once the font's name is known: the search, the read, and the
// marked message of a refusal.
void LoadFontNamed(const std::string& path);
// LOAD after its confirmation: a font file under a typed name; nothing when
// the prompt is left with Escape or an empty name.
void LoadFontCommand();
// SAVE: the edited font under a typed name, or for a bitmap name the sheet
// view for three seconds and nothing written; nothing when the prompt is left
// with Escape or an empty name, or when a file that is not the font's own
// would be replaced and Confirm is not answered "YEAH!!!".
void SaveCommand();
// A message in the labelled prompt with an entry of no characters: it stays
// until Enter.
void ShowMessage(const fonts::Text& text);

void DosShell();
void QuitCommand();

// The menu-bar cell under the pointer; no click of its own.
void RunMenuCommand();
[[noreturn]] void RunMainLoop();

}  // namespace glyphora09
