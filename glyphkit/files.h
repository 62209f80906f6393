// What glyphkit reads and writes, and how it refuses: every fault is one line
// "glyphkit: NAME: reason" and exit code 1.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "faults/fault.h"
#include "font_exports/font_exports.h"
#include "fonts/font.h"
#include "pictures/indexed_image.h"
#include "pictures/palette.h"
#include "pictures/picture_formats.h"

namespace glyphkit {

// Thrown by every step that cannot go on; main prints it and exits with 1.
struct Failure {
  std::string name;    // the file (or the argument) at fault
  std::string reason;  // what is wrong with it
};

[[noreturn]] void Fail(std::string name, std::string reason);
// The same with the fault's words as the reason.
[[noreturn]] void Fail(std::string name, const faults::Fault& fault);
// One line "glyphkit: NAME: warning: REASON" on standard error, its control
// characters shown as escapes; the command goes on.
void Warn(const std::string& name, const std::string& reason);

// A font file of the editors: W 1..14, H 1..17, at least 140 + 138 W H bytes.
fonts::Font ReadFont(const std::string& path);

// The first 768 bytes of a palette file; none given: the editor's built-in
// palette.
pictures::Palette ReadPalette(const std::optional<std::string>& path);

// A BMP or PNG picture, recognised by its first bytes.
pictures::IndexedImage ReadSheet(const std::string& path);

// Every check an output goes through before anything is written: each output
// against every file the command reads or a source names (the same name, or
// another name of the same file: a link, a path through another directory),
// and the outputs against each other (the same name, a
// link to one another, one file by device and inode, or a dangling link that
// would make the other).
void RefuseClashingOutputs(const std::vector<std::string>& outputs,
                           const std::vector<std::string>& inputs);

struct OutputFile {
  std::string path;
  std::vector<std::uint8_t> bytes;
};

std::vector<std::uint8_t> TextBytes(const std::string& text);

// The picture in the format, or a failure naming the output when the encoder
// cannot make it.
std::vector<std::uint8_t> PictureBytes(const std::string& path,
                                       const pictures::PictureFormat& format,
                                       const pictures::IndexedImage& picture);

// Writes the files, each completely or not at all; when one fails, those
// written before it are taken back from full copies of what they replaced
// (or removed, where they are new), so that a failed command leaves the files
// as they were. Outputs that clash are refused first. A name of one of the
// program's descriptors, a pipe or a device takes its bytes as a stream after
// every file is written, since a stream cannot be taken back.
void WriteOutputs(const std::vector<OutputFile>& files);
// The same for one file; its bytes are moved in, where a braced list of
// files would copy them.
void WriteOutput(std::string path, std::vector<std::uint8_t> bytes);

}  // namespace glyphkit
