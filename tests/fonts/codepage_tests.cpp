// UTF-8 as the programs decode it, and text made safe for a terminal.
#include <gtest/gtest.h>

#include <string>

#include "fonts/codepage.h"
#include "fonts/printable_text.h"

namespace {

// Each form is decoded as one character, or refused byte by byte.
TEST(Utf8, OnlyTheShortestFormOfACharacterIsOne) {
  struct Case {
    const char* what;
    std::string bytes;
    char32_t first;      // the first character decoded
    std::size_t length;  // the bytes it took
  } cases[] = {
      {"ASCII", "/", U'/', 1},
      {"the smallest of two bytes", "\xC2\x80", 0x80, 2},
      {"the largest character", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
      {"the last before the surrogates", "\xED\x9F\xBF", 0xD7FF, 3},
      {"'/' in two bytes", "\xC0\xAF", 0xFFFD, 1},
      {"'/' in three bytes", "\xE0\x80\xAF", 0xFFFD, 1},
      {"U+FFFF in four bytes", "\xF0\x8F\xBF\xBF", 0xFFFD, 1},
      {"a surrogate", "\xED\xA0\x80", 0xFFFD, 1},
      {"past U+10FFFF", "\xF4\x90\x80\x80", 0xFFFD, 1},
      {"a lone continuation byte", "\x80", 0xFFFD, 1},
      {"cut off", "\xC5", 0xFFFD, 1},
  };
  for (const Case& c : cases) {
    std::size_t pos = 0;
    EXPECT_EQ(fonts::DecodeUtf8(c.bytes, pos), c.first) << c.what;
    EXPECT_EQ(pos, c.length) << c.what;
  }
}

TEST(PrintableText, ShowsControlsAndStrayBytesAsEscapes) {
  struct Case {
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain \\ text, Kůň", "plain \\ text, Kůň"},
      {"a\nb\r\tc", "a\\nb\\r\\tc"},
      {std::string("\x1B[31mred\a\0x", 11), "\\x1B[31mred\\x07\\x00x"},
      {"del\x7F", "del\\x7F"},
      {"c1 \xC2\x9B"
       "1m",
       "c1 \\xC2\\x9B1m"},
      {"stray \xFF and \xC0\xAF", "stray \\xFF and \\xC0\\xAF"},
  };
  for (const Case& c : cases) EXPECT_EQ(fonts::PrintableText(c.text), c.shown) << c.shown;
}

}  // namespace
