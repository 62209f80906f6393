// Typing a line of text on the screen: the block cursor at the text pen,
// Backspace, Enter (and Escape), in the current font.
#pragma once

#include <cstdint>

#include "fonts/text.h"

namespace screen {

// How a typed line ended, and whether Escape may end it.
enum class LineEnd { kEnter, kEscape };
enum class EscapeKey { kIgnored, kEndsLine };

// Reads a typed line into text, starting empty; at most the length the text
// has on entry. Enter ends it (and Escape, where `escape` says so; the text
// then holds what was typed); Backspace takes the last character back.
LineEnd ReadText(fonts::Text& text, EscapeKey escape = EscapeKey::kIgnored);
// Draws text, then lets the user remove characters from its end and add new
// ones, up to limit characters in all; ends as ReadText does.
LineEnd EditText(fonts::Text& text, std::uint8_t limit, EscapeKey escape = EscapeKey::kIgnored);
// Offers text as the answer, drawn marked (DrawTextMarked): Enter takes it
// as it is; the first printable key replaces it and Backspace removes it
// whole, and the entry goes on as ReadText's, up to limit characters. Of a
// text longer than limit, only its last limit characters are drawn. Ends as
// ReadText does.
LineEnd EditOfferedText(fonts::Text& text, std::uint8_t limit, std::uint8_t mark_colour,
                        EscapeKey escape = EscapeKey::kIgnored);

}  // namespace screen
