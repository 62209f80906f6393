// The picture formats: BMP and PNG.
#include <array>

#include "pictures/bmp.h"
#include "pictures/picture_formats.h"
#include "pictures/png.h"

namespace pictures {

namespace {

constexpr std::array<PictureFormat, 2> kFormats = {{
    {"BMP", ".bmp", LooksLikeBmp, ReadBmp, ReadBmpRows, BmpBytes},
    {"PNG", ".png", LooksLikePng, ReadPng, ReadPngRows, PngBytes},
}};

}  // namespace

std::span<const PictureFormat> PictureFormats() {
  return kFormats;
}

}  // namespace pictures
