// glyphplay's scripts: text, one step a line, turned into the timed steps of
// the headless PC.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless.h"

namespace glyphplay {

inline constexpr int kTypeIntervalMs = 50;
inline constexpr int kClickHoldMs = 30;
// A click lets the pointer rest this long before the press: the programs read
// x, y and the buttons in three separate polls, and a press at the very moment
// of the move could be sampled with the old x and the new y.
inline constexpr int kClickSettleMs = 5;
// The longest wait of a settle step that names none.
inline constexpr long kDefaultSettleMs = 10'000;

// Bounds of a script: its size, its lines, and how much of a line an error
// message quotes.
inline constexpr std::size_t kMaxScriptBytes = 16 * 1024 * 1024;
inline constexpr std::size_t kMaxLineBytes = 64 * 1024;
inline constexpr std::size_t kQuotedBytes = 80;

struct ParsedScript {
  std::vector<headless::Step> steps;  // in time order, ending with a kEnd step
  bool ok = true;
  int error_line = 0;
  std::string error;
};

// At most the first kQuotedBytes of a word (cut where a UTF-8 character
// begins), with "..." when something was cut: how messages quote a script.
std::string Quoted(std::string_view word);

// Parses a whole script. `wait` and `type` take virtual time; every other step
// is due at the time reached so far (`settle` holds back those after it for
// as long as it takes). A line longer than kMaxLineBytes is an error; error
// messages quote at most kQuotedBytes of a word. Lines whose first non-blank character is
// '#' are comments; on steps with numeric or no arguments a '#' also ends the
// line. `type`, `line`, `shot`, `dump` and `expect-title` take the rest of the
// line as it is (the file names and the title without blanks at either end).
ParsedScript ParseScript(std::string_view script);

}  // namespace glyphplay
