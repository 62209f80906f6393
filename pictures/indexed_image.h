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
// Each 8-bit component as the VGA display shows it: the DAC keeps the top six
// bits v = c >> 2 and the screen widens them back to (v << 2) | (v >> 4).
Colour ShownOnDisplay(Colour colour);

}  // namespace pictures
