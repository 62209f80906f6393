// One-line prompts in a box in the middle of the screen, and the file-name
// extension check.
#pragma once

#include <cstdint>

#include "fonts/text.h"

namespace dialogs {

// The box's border: the editor's two-pixel border of 25 with a ring of 30, or
// the earlier editor's three-pixel border of 20. The earlier editor's prompts
// also leave the pointer to their callers.
enum class PromptForm { kGlyphora, kGlyphora09 };

// glyphora: ReadText, limit 30, box 31 * W + 8 wide.
void PalettePrompt(fonts::Text& answer);
// glyphora: EditText of the answer's current text, limit 34, box 36 * W + 8.
void FontNamePrompt(fonts::Text& answer);
// A label, then ReadText with the answer's length on entry as the limit; box
// (label length + limit + 1) * W + 8.
void LabelledPrompt(const fonts::Text& label, fonts::Text& answer,
                    PromptForm form = PromptForm::kGlyphora);
// glyphora09: ReadText with the answer's length on entry as the limit; box
// (limit + 1) * W + 8.
void FileNamePrompt09(fonts::Text& answer);

// Completes path with "." and extension when it has no ".", cuts it to three
// characters after its first ".", and tells whether those equal extension
// exactly (case counts).
bool HasExtension(fonts::Text& path, const fonts::Text& extension);

}  // namespace dialogs
