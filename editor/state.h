// The editor's state and its shared steps.
//
// Two programs share one editor: the same state, screen layout, panels and
// main loop. Where an operation differs between them, it asks the profile
// that the program's start-up set (editor/profile.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/history.h"
#include "editor/profile.h"
#include "fonts/font.h"
#include "fonts/text.h"
#include "screen/framebuffer.h"

namespace editor {

inline constexpr std::uint8_t kStartCharacter = 65;  // the letter A
inline constexpr std::uint8_t kStartColour = 0;
inline constexpr std::uint8_t kNoCell = 255;

struct EditorState {
  EditorProfile profile;
  fonts::Font interface_font;  // menus, prompts, messages and the menu bar; never edited
  fonts::Font edited_font;     // the font being edited, 140 + 138 * W * H bytes
  fonts::Font undo_copy;       // the edited font as it was before the last change
  std::uint8_t current_character = kStartCharacter;
  std::uint8_t current_colour = kStartColour;
  std::uint8_t last_painted_column = kNoCell;
  std::uint8_t last_painted_row = kNoCell;
  fonts::Text font_file_name;   // offered by LOAD > Font and SAVE
  fonts::Text text_buffer;      // palette name, Resize numbers, the Try line
  std::uint16_t pointer_x = 0;  // the position of the last sample
  std::uint16_t pointer_y = 0;
  pictures::Palette palette{};        // programmed by every repaint
  std::vector<std::uint8_t> picture;  // the arrow pad, drawn at (202, 74)
  std::uint16_t picture_width = 0;
  std::uint16_t picture_height = 0;
  // The edited font's bytes as last loaded, saved, or at start, and the name
  // it was loaded from or saved under (empty: untitled).
  std::vector<std::uint8_t> kept_font;
  std::string kept_font_name;
  std::string window_title;    // the title last set
  History history;             // the steps Ctrl+Z takes back and Ctrl+Y does again
  std::string title_note;      // what the last step back or forth did, for the title
  bool guides_shown = false;   // the baseline, advance and ink box over the grid
  fonts::Text sheet_name;      // offered by LOAD > Bitmap
  std::string import_summary;  // what the last import of another program's font found
};

// The one editor of the running program.
EditorState& Editor();
// The editor as at start: every field of EditorState at its default.
void ResetState();

// (The click sound and the switch between the interface font and the edited
// font are the dialogs' own: dialogs::ClickSound, dialogs::SelectEditedFont.)

// True while the edited font differs from what was last loaded or saved
// (or, before either, from the font the program started with).
bool EditedFontIsModified();
// The edited font as it is now is the one kept (just loaded or saved).
void MarkEditedFontKept();

// Copies the whole edited font over the undo copy (same size).
void SaveUndo();
// The undo copy of a FONT or COLOR menu item (Clear, Add czech, Swap,
// Replace): the item's own, unless the profile's menus take it before the
// item.
void SaveItemUndo();
// Repaints the whole screen from the state; makes character 65 and colour 0
// current and resets the mouse.
void RepaintScreen();

// One sample of the pointer (screen::SamplePointer: x, y, then the buttons),
// its position stored as the editor's pointer position; returns the buttons.
std::uint16_t SamplePointer();
// Samples until a button (any) is down; that sample's position is the
// editor's pointer position. No pause before the first sample.
void SamplePointerUntilPress();
// The press that answers a command waiting for one: a press held from before
// (the one that started the command) is let go of first, then the next press
// is sampled as SamplePointerUntilPress does.
void SamplePointerUntilNewPress();

}  // namespace editor
