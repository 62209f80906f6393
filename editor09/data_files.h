// glyphora09's two data files, read by bare name from the current directory:
// "glyphora.pal", one palette of 768 bytes, and "glyphora.dat", a font file
// followed by a picture (16-bit width, 16-bit height, both low byte first,
// then height rows of width bytes). The program reads them; the build writes
// them from the editor's built-in resources.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "faults/fault.h"
#include "fonts/font.h"
#include "screen/framebuffer.h"

namespace glyphora09 {

inline constexpr const char* kPaletteFileName = "glyphora.pal";
inline constexpr const char* kDataFileName = "glyphora.dat";

// Drawn at (202, 74), a picture of these sizes stays on the screen.
inline constexpr int kMaxPictureWidth = 118;
inline constexpr int kMaxPictureHeight = 126;

struct Picture {
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  std::vector<std::uint8_t> pixels;  // width x height, row after row
};

// The picture, or the fault: the file could not be opened or read, it ends
// before the picture does (a short fault), or the picture is 0 wide or high
// or larger than the room beside the grid (a content fault).
using PictureFileResult = faults::Result<Picture>;

// Reads the picture that starts at byte `offset` of the file (the size of the
// font in front of it); bytes after the picture are not read. Opens the file
// read-only and changes nothing but its result.
PictureFileResult ReadPictureFile(const std::string& path, std::size_t offset);

// The bytes of a "glyphora.dat": the whole font record, then the picture.
std::vector<std::uint8_t> DataFileBytes(const fonts::Font& font, const Picture& picture);

// The two files as the build writes them, from glyphora's built-in
// resources: its default palette (768 bytes), and its interface font (10,766
// bytes) followed by the 26 x 13 arrow-pad picture.
std::vector<std::uint8_t> BuiltPaletteFile();
std::vector<std::uint8_t> BuiltDataFile();

}  // namespace glyphora09
