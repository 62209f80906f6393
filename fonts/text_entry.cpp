// Typing a line: the block cursor at the pen, Backspace, Enter.
#include "fonts/font.h"
#include "fonts/text.h"
#include "screen/input.h"

namespace fonts {

namespace {

constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kBackspace = 8;

// The loop both entries share: p is the next position, limit the most
// characters the text may hold.
void EnterText(Text& text, int p, int limit) {
  for (;;) {
    DrawGlyph(TextPos().x, TextPos().y, kCursorCode);
    const std::uint8_t key = screen::ReadKey();
    if (key == kEnter) {
      text.length = static_cast<std::uint8_t>(p - 1);
      return;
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

void ReadText(Text& text) {
  const int limit = text.length;
  text.length = 0;
  EnterText(text, 1, limit);
}

void EditText(Text& text, std::uint8_t limit) {
  DrawText(text);
  EnterText(text, text.length + 1, limit);
}

}  // namespace fonts
