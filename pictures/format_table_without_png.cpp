// The picture formats where no libpng is at hand (the browser build): BMP.
#include <array>

#include "pictures/bmp.h"
#include "pictures/picture_formats.h"

namespace pictures {

namespace {

constexpr std::array<PictureFormat, 1> kFormats = {{
    {"BMP", ".bmp", LooksLikeBmp, ReadBmp, ReadBmpRows, BmpBytes},
}};

}  // namespace

std::span<const PictureFormat> PictureFormats() {
  return kFormats;
}

}  // namespace pictures
