// The new font read back and shown: a sample line, a typing test and its echo,
// then a key ends the program.
#pragma once

#include <string>

#include "fonts/text.h"

namespace glyphcut {

inline constexpr int kSampleBackground = 100;
inline constexpr int kSampleX = 0;
inline constexpr int kSampleY = 56;
inline constexpr int kTypingX = 10;
inline constexpr int kTypingY = 10;
inline constexpr int kEchoX = 0;
inline constexpr int kEchoY = 100;
inline constexpr int kTypingLength = 40;
inline constexpr int kFinalDelayMs = 500;

// "Zeměpis, z ní piš." with its letters unaccented after it.
fonts::Text SampleLine();

// The layer's state as at start: no sample font read.
void ResetState();

// Reads the new font file back as the sample's font and makes it current. A
// file that cannot be read or is not a font ends the program with the
// run-time error report.
void LoadSampleFont(const std::string& font_path);

// Loads the font file, shows the sample line, runs the typing test in
// typing_buffer and echoes it, waits for a key (which stays in the keyboard
// buffer), returns to text mode and ends the program with exit code 0. The
// window title says which file was written and what is waited for.
[[noreturn]] void ShowSample(const std::string& font_path, fonts::Text& typing_buffer);

}  // namespace glyphcut
