// The steps of loading and saving a font file that both editors' LOAD and
// SAVE take, each showing the messages in its own way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace editor {

// The message for a failed directory search of a font to load:
// " Path not found ", " File not found " or " DosError ".
std::string_view FontSearchMessage(std::uint8_t search);

// Reads the whole file first. A font becomes the edited font with a fresh
// undo copy equal to it, drawn at its size, and it and the path are the kept
// font and name of the window title; the current character and colour stay.
// Otherwise the edited font is untouched and the result is the message:
// " Not a font file " or " DosError ".
std::optional<std::string_view> LoadEditedFont(const std::string& path);

// Whether SAVE writes after this search result: the name exists, or its
// directory does and the name does not.
bool SearchAllowsWrite(std::uint8_t search);

// Writes the edited font (140 + 138 * W * H bytes) completely or not at all,
// so that an older file of the name stays intact; false when it could not.
// Once written, the font and the path are the kept font and name.
bool WriteEditedFont(const std::string& path);

}  // namespace editor
