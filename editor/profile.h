// The ways in which the programs that share this editor differ. Each program's
// start-up sets the profile once; the shared commands ask it, never which
// program runs. The defaults are those of the editor as it is today.
#pragma once

#include <string_view>

#include "dialogs/prompts.h"
#include "screen/framebuffer.h"
#include "screen/input.h"

namespace editor {

struct EditorProfile {
  // The window title's first word and the name on the standard-error lines.
  std::string_view program_name = "glyphora";
  // COPY and SWAP click before they wait for the target character, and the
  // Shift mode and the menu bar's CLEAR click as they begin; otherwise
  // COPY and SWAP click when they are done and the menus click for the rest.
  bool clicks_as_command_begins = false;
  // The FONT and COLOR menus take the undo copy before the item runs, so the
  // items (Clear, Add czech, Swap, Replace) take none of their own.
  bool menus_take_undo = false;
  // The colour pick sounds a tone before its pause and no click after it.
  bool picks_with_tone = false;
  // Replace leaves the picked colour current, rather than the one that was
  // current before the pick.
  bool replace_keeps_picked_colour = false;
  screen::PaletteTiming palette_timing = screen::PaletteTiming::kTwoPassesAtRetrace;
  // The confining reset shows the pointer by itself; after the plain one the
  // repaint shows it.
  screen::MouseResetForm mouse_reset = screen::MouseResetForm::kPlain;
  // LOAD > Font takes the fonts of other programs (.bdf, .psf, .ttf, ...)
  // through the import; otherwise every name is read as a font file.
  bool loads_other_fonts = true;
  // The look of the prompts of the shared commands (Resize's questions).
  dialogs::PromptLook prompt_look = dialogs::kRingedPrompt;
};

}  // namespace editor
