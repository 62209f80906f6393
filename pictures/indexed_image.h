// An indexed picture: a grid of palette indices with its colour table, the
// one form in which every picture format here is read and written.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace pictures {

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr std::size_t kMaxColours = 256;

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> indices;        // width * height, row-major, top row first
  std::vector<Colour> colours;              // at most 256; an index past the end is black
  std::optional<std::uint8_t> transparent;  // the index a writer marks see-through
};

// A width x height picture with every index `fill` and no colours.
IndexedImage MakeIndexedImage(int width, int height, std::uint8_t fill = 0);

// The index at column x, row y (counted from the top); the caller keeps
// (x, y) inside the picture.
std::uint8_t IndexAt(const IndexedImage& image, int x, int y);
void SetIndexAt(IndexedImage& image, int x, int y, std::uint8_t index);

// The picture with each pixel made a factor x factor square (factor >= 1).
IndexedImage ScaledImage(const IndexedImage& image, int factor);

// The colour table padded with black to all 256 entries.
std::vector<Colour> FullColourTable(const IndexedImage& image);
// The same 256 entries as 768 bytes, red, green, blue each, the 8-bit
// components unchanged.
std::array<std::uint8_t, 3 * kMaxColours> ColourTableBytes(const IndexedImage& image);

// The 768 bytes of ColourTableBytes, but the entries the picture does not
// define taken from `others` (768 bytes, red, green, blue each): a sheet of
// a few colours then leaves the rest of a screen's colours as they were
// meant to be, not black.
std::array<std::uint8_t, 3 * kMaxColours> ColourTableBytesOver(
    const IndexedImage& image, std::span<const std::uint8_t, 3 * kMaxColours> others);

// Each 8-bit component as the VGA display shows it: the DAC keeps the top six
// bits v = c >> 2 and the screen widens them back to (v << 2) | (v >> 4).
Colour ShownOnDisplay(Colour colour);

}  // namespace pictures
