// The steps of loading and saving a font file that both editors' LOAD and
// SAVE take, each showing the messages in its own way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fonts/font.h"

namespace editor {

// Writes why a file command failed to standard error, one line naming the
// program, the command and the file: "glyphora: save font.fon: Permission
// denied". `reason` is the system's text for an errno where there is one.
void ReportFileFault(std::string_view command, const std::string& path, std::string_view reason);
// The same with the system's text for the errno.
void ReportFileError(std::string_view command, const std::string& path, int error_number);

// The message for a failed directory search of a font to load:
// " Path not found ", " File not found " or " DosError ".
std::string_view FontSearchMessage(std::uint8_t search);

// Reads the whole file first; a name ending in .bdf, .pcf, .psf, .fnt, .ttf
// or .otf goes through the import, with its default colours (outline fonts at
// their first strike or 16 px), and the font is kept under NAME.fon, not yet
// written. A font becomes the edited font with a fresh
// undo copy equal to it, drawn at its size, and it and the path are the kept
// font and name of the window title; the current character and colour stay.
// Otherwise the edited font is untouched, the reason is on standard error and
// the result is the message: " Not a font file ", " Font too large " (an
// import whose glyphs need a cell larger than 14 x 17) or " DosError ".
// After an import the editor's import summary holds what it found (standard
// error has it too); after any other load it is empty.
std::optional<std::string_view> LoadEditedFont(const std::string& path);

// Makes a font the edited font, with a fresh undo copy equal to it, drawn at
// its size; the current character and colour stay.
void TakeLoadedFont(fonts::Font font);

// Writes why the directory search of a file command failed: "path not
// found", "file not found", or the system's text for its error number.
void ReportSearchFault(std::string_view command, const std::string& path, std::uint8_t search);

// Whether SAVE writes after this search result: the name exists, or its
// directory does and the name does not.
bool SearchAllowsWrite(std::uint8_t search);

// Whether SAVE under `path` would replace a file that is not the edited
// font's own (the file it was loaded from or last saved to): the name leads
// to an existing entry other than a directory. Such a SAVE asks first.
bool SaveReplacesAnotherFile(const std::string& path);

// Writes the edited font (140 + 138 * W * H bytes) completely or not at all,
// so that an older file of the name stays intact; false when it could not
// (and the reason is on standard error). Once written, the font and the path
// are the kept font and name.
bool WriteEditedFont(const std::string& path);

}  // namespace editor
