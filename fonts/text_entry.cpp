// Typing a line: the block cursor at the pen, Backspace, Enter (and Escape).
#include "fonts/font.h"
#include "fonts/text.h"
#include "screen/input.h"

namespace fonts {

namespace {

constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kEscape = 27;

// The loop both entries share: p is the next position, limit the most
// characters the text may hold.
LineEnd EnterText(Text& text, int p, int limit, EscapeKey escape) {
  for (;;) {
    DrawGlyph(TextPos().x, TextPos().y, kCursorCode);
    const std::uint8_t key = screen::ReadKey();
    const bool escaped = key == kEscape && escape == EscapeKey::kEndsLine;
    if (key == kEnter || escaped) {
      text.length = static_cast<std::uint8_t>(p - 1);
      return escaped ? LineEnd::kEscape : LineEnd::kEnter;
    }
    if (key == kBackspace) {
      if (p > 1) {
        DrawGlyph(TextPos().x, TextPos().y, kEraseCode);
        --p;
        SetTextPos(TextPos().x - AdvanceWidth(CurrentFont(), text.codes[p - 1]), TextPos().y);
      }
      continue;
    }
    if (key >= kFirstCode && key <= kLastCode && p <= limit && p <= kMaxTextLength) {
      text.codes[p - 1] = key;
      DrawGlyph(TextPos().x, TextPos().y, key);
      SetTextPos(TextPos().x + AdvanceWidth(CurrentFont(), key), TextPos().y);
      ++p;
    }
  }
}

}  // namespace

LineEnd ReadText(Text& text, EscapeKey escape) {
  const int limit = text.length;
  text.length = 0;
  return EnterText(text, 1, limit, escape);
}

LineEnd EditText(Text& text, std::uint8_t limit, EscapeKey escape) {
  DrawText(text);
  return EnterText(text, text.length + 1, limit, escape);
}

}  // namespace fonts
