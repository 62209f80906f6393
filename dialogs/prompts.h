// One-line prompts in a box in the middle of the screen.
#pragma once

#include <cstdint>

#include "fonts/text.h"

namespace dialogs {

// The box's border: the editor's two-pixel border of 25 with a ring of 30, or
// the earlier editor's three-pixel border of 20. The earlier editor's prompts
// also leave the pointer to their callers.
enum class PromptForm { kGlyphora, kGlyphora09 };

// Every prompt ends with Enter. The file-name prompts are cancelled by Escape
// and by an empty name: they return false and leave the answer as it was on
// entry. The screen under the box is put back in every case.

// glyphora: ReadText, limit 30, box 31 * W + 8 wide.
bool PalettePrompt(fonts::Text& answer);
// glyphora: EditText of the answer's current text, limit 34, box 36 * W + 8.
bool FontNamePrompt(fonts::Text& answer);
// glyphora09: ReadText with the answer's length on entry as the limit; box
// (limit + 1) * W + 8.
bool FileNamePrompt09(fonts::Text& answer);

// A label, then ReadText with the answer's length on entry as the limit; box
// (label length + limit + 1) * W + 8. With EscapeKey::kEndsLine, Escape
// cancels it (false; the answer as it was); an empty answer is an answer.
bool LabelledPrompt(const fonts::Text& label, fonts::Text& answer,
                    PromptForm form = PromptForm::kGlyphora,
                    fonts::EscapeKey escape = fonts::EscapeKey::kIgnored);

}  // namespace dialogs
