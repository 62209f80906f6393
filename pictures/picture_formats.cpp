#include "pictures/picture_formats.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "pictures/bmp.h"
#include "pictures/png.h"

namespace pictures {

namespace {

constexpr std::array<PictureFormat, 2> kFormats = {{
    {"BMP", ".bmp", LooksLikeBmp, ReadBmp, BmpBytes},
    {"PNG", ".png", LooksLikePng, ReadPng, PngBytes},
}};

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
  if (text.size() < ending.size()) return false;
  return std::equal(ending.begin(), ending.end(), text.end() - static_cast<std::ptrdiff_t>(ending.size()),
                    [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
}

}  // namespace

std::span<const PictureFormat> PictureFormats() { return kFormats; }

const PictureFormat* FormatForName(std::string_view file_name) {
  for (const PictureFormat& format : kFormats) {
    if (EndsWithIgnoringCase(file_name, format.extension)) return &format;
  }
  return nullptr;
}

PictureRead ReadPicture(std::span<const std::uint8_t> bytes) {
  for (const PictureFormat& format : kFormats) {
    if (format.recognise(bytes)) return format.read(bytes);
  }
  return Refused("it is neither a BMP nor a PNG picture");
}

}  // namespace pictures
