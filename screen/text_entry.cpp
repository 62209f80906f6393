#include "screen/text_entry.h"

#include <algorithm>

#include "fonts/font.h"
#include "platform/devices.h"
#include "screen/input.h"
#include "screen/text_drawing.h"

namespace screen {

namespace {

// The characters of the keys that end or mend the line, as the PC gives them.
constexpr std::uint8_t kEnter = pc::kKeyEnter;
constexpr std::uint8_t kBackspace = pc::kKeyBackspace;
constexpr std::uint8_t kEscape = pc::kKeyEscape;
// Drawn over the cursor that Backspace takes back.
constexpr std::uint8_t kEraseCode = 32;

bool IsPrintable(std::uint8_t key) {
  return key >= fonts::kFirstCode && key <= fonts::kLastCode;
}

// Backspace at position p: the erase glyph over the cursor, and the pen back
// over the character removed. Returns the new p.
int EraseBack(const fonts::Text& text, int p) {
  DrawGlyph(TextPos().x, TextPos().y, kEraseCode);
  --p;
  SetTextPos(TextPos().x - fonts::AdvanceWidth(fonts::CurrentFont(), text.codes[p - 1]),
             TextPos().y);
  return p;
}

// A typed character at position p. Returns the new p.
int PutTyped(fonts::Text& text, int p, std::uint8_t key) {
  text.codes[p - 1] = key;
  DrawGlyph(TextPos().x, TextPos().y, key);
  SetTextPos(TextPos().x + fonts::AdvanceWidth(fonts::CurrentFont(), key), TextPos().y);
  return p + 1;
}

// The loop both entries share: p is the next position, limit the most
// characters the text may hold.
LineEnd EnterText(fonts::Text& text, int p, int limit, EscapeKey escape) {
  for (;;) {
    DrawGlyph(TextPos().x, TextPos().y, fonts::kCursorCode);
    const std::uint8_t key = ReadKey();
    const bool escaped = key == kEscape && escape == EscapeKey::kEndsLine;
    if (key == kEnter || escaped) {
      text.length = static_cast<std::uint8_t>(p - 1);
      return escaped ? LineEnd::kEscape : LineEnd::kEnter;
    }
    if (key == kBackspace) {
      if (p > 1) p = EraseBack(text, p);
      continue;
    }
    if (IsPrintable(key) && p <= limit && p <= fonts::kMaxTextLength) p = PutTyped(text, p, key);
  }
}

}  // namespace

LineEnd ReadText(fonts::Text& text, EscapeKey escape) {
  const int limit = text.length;
  text.length = 0;
  return EnterText(text, 1, limit, escape);
}

LineEnd EditText(fonts::Text& text, std::uint8_t limit, EscapeKey escape) {
  DrawText(text);
  return EnterText(text, text.length + 1, limit, escape);
}

LineEnd EditOfferedText(fonts::Text& text, std::uint8_t limit, std::uint8_t mark_colour,
                        EscapeKey escape) {
  if (text.length == 0) return EnterText(text, 1, limit, escape);
  // Of a text longer than could be typed, the room holds its end, as much
  // as could be: the cursor comes after it, inside the room.
  fonts::Text shown = text;
  if (shown.length > limit) {
    const int skipped = shown.length - limit;
    std::copy(text.codes.begin() + skipped, text.codes.begin() + text.length, shown.codes.begin());
    shown.length = limit;
  }
  DrawTextMarked(shown, mark_colour);
  std::uint8_t key = 0;
  for (;;) {
    DrawGlyph(TextPos().x, TextPos().y, fonts::kCursorCode);
    key = ReadKey();
    if (key == kEnter) return LineEnd::kEnter;
    if (key == kEscape && escape == EscapeKey::kEndsLine) return LineEnd::kEscape;
    if (key == kBackspace || IsPrintable(key)) break;
  }
  // The offered text goes as a whole, as that many Backspaces would take it.
  int p = shown.length + 1;
  while (p > 1) p = EraseBack(shown, p);
  if (IsPrintable(key)) p = PutTyped(text, p, key);
  return EnterText(text, p, limit, escape);
}

}  // namespace screen
