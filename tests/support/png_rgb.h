// PNG files read back through libpng's own decoder, which shares no code with
// the project's writer: the picture as RGB triples.
#pragma once

#include <png.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace test_files {

struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // 3 bytes a pixel, row by row

  std::uint32_t At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)) *
                          3;
    return std::uint32_t{pixels[i]} << 16 | std::uint32_t{pixels[i + 1]} << 8 | pixels[i + 2];
  }
};

// Larger pictures than any screen or window shot are refused unread.
inline constexpr std::uint64_t kMaxRgbPixels = 16 * 1024 * 1024;

// The picture in the PNG file at path; none when libpng cannot read it or it
// is larger than kMaxRgbPixels.
inline std::optional<RgbPicture> ReadPngRgb(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return std::nullopt;
  if (std::uint64_t{image.width} * image.height > kMaxRgbPixels) {
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGB;
  RgbPicture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.pixels.resize(std::size_t{image.width} * image.height * 3);
  if (png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr) == 0) {
    return std::nullopt;
  }
  return picture;
}

}  // namespace test_files
