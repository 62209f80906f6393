#include "pictures/indexed_image.h"

#include <algorithm>

#include "pictures/vga_colour.h"

namespace pictures {

namespace {

std::size_t Position(const IndexedImage& image, int x, int y) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
         static_cast<std::size_t>(x);
}

std::uint8_t Shown(std::uint8_t component) {
  return ShownLevelOfFileLevel(component);
}

}  // namespace

IndexedImage MakeIndexedImage(int width, int height, std::uint8_t fill) {
  IndexedImage image;
  image.width = width;
  image.height = height;
  image.indices.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
  return image;
}

std::uint8_t IndexAt(const IndexedImage& image, int x, int y) {
  return image.indices[Position(image, x, y)];
}

void SetIndexAt(IndexedImage& image, int x, int y, std::uint8_t index) {
  image.indices[Position(image, x, y)] = index;
}

IndexedImage ScaledImage(const IndexedImage& image, int factor) {
  IndexedImage scaled = MakeIndexedImage(image.width * factor, image.height * factor);
  scaled.colours = image.colours;
  scaled.transparent = image.transparent;
  auto out = scaled.indices.begin();
  for (int y = 0; y < image.height; ++y) {
    const auto row_start = out;
    for (int x = 0; x < image.width; ++x) out = std::fill_n(out, factor, IndexAt(image, x, y));
    for (int copy = 1; copy < factor; ++copy)
      out = std::copy(row_start, row_start + scaled.width, out);
  }
  return scaled;
}

std::vector<Colour> FullColourTable(const IndexedImage& image) {
  std::vector<Colour> table(image.colours.begin(),
                            image.colours.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                        image.colours.size(), kMaxColours)));
  table.resize(kMaxColours);
  return table;
}

Colour ShownOnDisplay(Colour colour) {
  return {Shown(colour.red), Shown(colour.green), Shown(colour.blue)};
}

}  // namespace pictures
