// The converter's console dialogue: the sheet's name, its directory search and
// the font's size. Every refusal is one console line and ends the program with
// exit code 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "fonts/font.h"
#include "fonts/text.h"

namespace glyphcut {

inline constexpr std::string_view kBanner = "GLYPHCUT v0.9  Makes the font from .BMP file";
inline constexpr std::string_view kNamePrompt = "Type path and filename of .BMP file...";
inline constexpr std::string_view kNotBmpName = "This isn't a .BMP file !";
inline constexpr std::string_view kWidthPrompt = "Type width of the font...";
inline constexpr std::string_view kWidthRefusal = "Width may be value of 1..14 .";
inline constexpr std::string_view kHeightPrompt = "Type height of the font...";
inline constexpr std::string_view kHeightRefusal = "Height may be value of 1..17 .";
// The refusals name the font's limits in the words the program has always used.
static_assert(fonts::kMaxWidth == 14 && fonts::kMaxHeight == 17);

// Writes the line and ends the program with exit code 1: nothing was made.
[[noreturn]] void Refuse(std::string_view line);

// Clears the console, greets, and reads the sheet's name (at most 255
// characters, as code-page codes). The end of the input ends the program with
// the run-time error report.
fonts::Text AskSheetName();

// The console line for a failed directory search (code not 0).
std::string SearchFailureLine(std::uint8_t code);
// Looks the sheet up with the directory search; refuses a name not found.
void RefuseMissingSheet(const std::string& path);

// The font's width (1..14) and height (1..17); any other whole number is
// refused, anything that is not one ends the program with the run-time error
// report.
std::uint8_t AskFontWidth();
std::uint8_t AskFontHeight();

// The accepted sheet name with its last three characters ("bmp" or "png")
// replaced by "fon".
fonts::Text OutputName(const fonts::Text& sheet_name);

}  // namespace glyphcut
