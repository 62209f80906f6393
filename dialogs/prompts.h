// One-line prompts in a box in the middle of the screen.
#pragma once

#include <cstdint>

#include "dialogs/line_box.h"
#include "fonts/text.h"
#include "screen/text_entry.h"

namespace dialogs {

// How a prompt looks and what it does with the pointer: the ringed border,
// the pointer hidden while it is open and shown after; or the plain border,
// the pointer left to the caller.
struct PromptLook {
  LineBoxBorder border;
  bool hides_pointer;
};
inline constexpr PromptLook kRingedPrompt = {LineBoxBorder::kRinged, true};
inline constexpr PromptLook kPlainPrompt = {LineBoxBorder::kPlain, false};

// Every prompt ends with Enter. The file-name prompts are cancelled by Escape
// and by an empty name: they return false and leave the answer as it was on
// entry. The screen under the box is put back in every case.

// Ringed: ReadText, limit 30, box 31 * W + 8 wide.
bool PalettePrompt(fonts::Text& answer);
// Ringed: the answer's current text offered (EditOfferedText), limit 34,
// box 36 * W + 8.
bool FontNamePrompt(fonts::Text& answer);
// ReadText with the answer's length on entry as the limit; box (limit + 1) *
// W + 8.
bool FileNamePrompt(fonts::Text& answer, PromptLook look);

// A label, then ReadText with the answer's length on entry as the limit; box
// (label length + limit + 1) * W + 8. With EscapeKey::kEndsLine, Escape
// cancels it (false; the answer as it was); an empty answer is an answer.
bool LabelledPrompt(const fonts::Text& label, fonts::Text& answer, PromptLook look = kRingedPrompt,
                    screen::EscapeKey escape = screen::EscapeKey::kIgnored);

// Ringed: a label, then the answer's current text offered (EditOfferedText)
// up to limit characters; box (label length + limit + 1) * W + 8. Escape
// cancels it (false; the answer as it was); Enter takes what the line holds,
// the offer as it is or what was typed over it.
bool LabelledOfferPrompt(const fonts::Text& label, fonts::Text& answer, std::uint8_t limit);

}  // namespace dialogs
