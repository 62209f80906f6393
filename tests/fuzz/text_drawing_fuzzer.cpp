// Drawing, measuring and typing text in a font record of any bytes and any
// length, whose size bytes need not fit its length, at any pen position.
// AddressSanitizer proves that nothing is read outside the record or the text
// and nothing written outside the framebuffer; the checks below prove that
// the pen moves by the measured width and that entry keeps to its limit.
//
// Input: a 16-bit record length and the record, then operations, each an
// operation byte and its arguments (see RunOperation).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "byte_stream.h"
#include "fonts/font.h"
#include "fonts/text.h"
#include "fuzz_support.h"
#include "screen/text_drawing.h"
#include "screen/text_entry.h"

namespace {

using fuzz::ByteStream;

// Records up to a little more than the largest font, so that every size byte
// pair can be short, exact or long.
constexpr std::size_t kMaxRecordBytes = 33'000;
constexpr int kMaxKeys = 80;

// The font the operations draw in; it outlives every call that reads it.
fonts::Font& TheFont() {
  static fonts::Font font;
  return font;
}

void TakeFont(ByteStream& in) {
  const std::size_t length = Take16(in) % (kMaxRecordBytes + 1);
  const auto bytes = TakeBytes(in, length);
  TheFont().bytes.assign(bytes.begin(), bytes.end());
  fonts::SelectFont(TheFont());
  fuzz::Check(fonts::CurrentWidth() == fonts::FontWidth(TheFont()) &&
                  fonts::CurrentHeight() == fonts::FontHeight(TheFont()),
              "the current size is the selected record's bytes 0 and 1");
}

fonts::Text TakeText(ByteStream& in) {
  fonts::Text text;
  text.length = Take8(in);
  const auto codes = TakeBytes(in, text.length);
  std::ranges::copy(codes, text.codes.begin());
  return text;
}

int TakeCoordinate(ByteStream& in) {
  return static_cast<std::int16_t>(Take16(in));
}

// The sum of the advance widths at positions first..last that lie in the text.
int WidthOf(const fonts::Text& text, int first, int last) {
  int width = 0;
  for (int i = std::max(first, 1); i <= std::min(last, static_cast<int>(text.length)); ++i) {
    width += fonts::AdvanceWidth(fonts::CurrentFont(), text.codes[i - 1]);
  }
  return width;
}

// Keystrokes one at a time, each due after the one before, so that the
// flush before every key read never drops one.
void ScheduleKeys(ByteStream& in) {
  headless::Reset();
  const int count = Take8(in) % (kMaxKeys + 1);
  std::vector<headless::Step> keys;
  for (int i = 0; i < count; ++i) {
    const std::uint8_t character = Take8(in);
    keys.push_back(fuzz::KeyStep(character, static_cast<std::uint64_t>(i + 1)));
  }
  headless::Schedule(keys);
}

bool OnlyFontRange(const fonts::Text& text) {
  return std::all_of(text.codes.begin(), text.codes.begin() + text.length, [](std::uint8_t code) {
    return code >= fonts::kFirstCode && code <= fonts::kLastCode;
  });
}

void CheckDrawText(ByteStream& in) {
  const fonts::Text text = TakeText(in);
  const int x = screen::TextPos().x;
  screen::DrawText(text);
  fuzz::Check(fonts::TextWidth(text) == WidthOf(text, 1, text.length),
              "TextWidth sums the advance widths");
  fuzz::Check(screen::TextPos().x == x + fonts::TextWidth(text),
              "DrawText moves the pen by the text's width");
}

void CheckDrawTextRange(ByteStream& in) {
  const int first = Take8(in), last = Take8(in);
  const fonts::Text text = TakeText(in);
  const int x = screen::TextPos().x;
  screen::DrawTextRange(first, last, text);
  const int width = fonts::TextWidthRange(first, last, text);
  fuzz::Check(width == WidthOf(text, first, last), "TextWidthRange sums the range's widths");
  fuzz::Check(screen::TextPos().x == x + width, "DrawTextRange moves the pen by the range's width");
}

void CheckReadText(ByteStream& in) {
  fonts::Text text = TakeText(in);
  const int limit = text.length;
  ScheduleKeys(in);
  const int x = screen::TextPos().x;
  const fuzz::RunResult run = fuzz::Run([&] { screen::ReadText(text); });
  if (run.ending != fuzz::Ending::kReturned) return;  // no Enter among the keys
  fuzz::Check(text.length <= limit, "ReadText keeps to the length it was given");
  fuzz::Check(OnlyFontRange(text), "ReadText takes only codes of the font range");
  fuzz::Check(screen::TextPos().x == x + fonts::TextWidth(text),
              "ReadText leaves the pen after the text");
}

void CheckEditText(ByteStream& in) {
  fonts::Text text = TakeText(in);
  const int start_length = text.length;
  const std::uint8_t limit = Take8(in);
  ScheduleKeys(in);
  const int x = screen::TextPos().x;
  const fuzz::RunResult run = fuzz::Run([&] { screen::EditText(text, limit); });
  if (run.ending != fuzz::Ending::kReturned) return;
  fuzz::Check(text.length <= std::max<int>(limit, start_length),
              "EditText adds nothing beyond its limit");
  fuzz::Check(screen::TextPos().x == x + fonts::TextWidth(text),
              "EditText leaves the pen after the text");
}

void RunOperation(ByteStream& in) {
  switch (Take8(in) % 8) {
    case 0: {
      const int x = TakeCoordinate(in);
      screen::SetTextPos(x, TakeCoordinate(in));
      break;
    }
    case 1:
      CheckDrawText(in);
      break;
    case 2:
      CheckDrawTextRange(in);
      break;
    case 3: {
      const int x = TakeCoordinate(in), y = TakeCoordinate(in);
      screen::DrawGlyph(x, y, Take8(in));
      break;
    }
    case 4: {
      const int x = TakeCoordinate(in), y = TakeCoordinate(in);
      screen::DrawGlyphKeyed(x, y, Take8(in));
      break;
    }
    case 5:
      CheckReadText(in);
      break;
    case 6:
      CheckEditText(in);
      break;
    case 7:
      TakeFont(in);
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ByteStream in{{data, size}};
  headless::Reset();
  screen::SetTextPos(0, 0);
  TakeFont(in);
  while (!fuzz::AtEnd(in)) RunOperation(in);
  return 0;
}
