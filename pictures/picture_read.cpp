#include "pictures/picture_read.h"

namespace pictures {

PictureRead Refused(std::string reason) {
  return faults::ContentFault(std::move(reason));
}

std::string SizeRefusal(std::int64_t width, std::int64_t height) {
  if (width <= 0 || height <= 0) {
    return "it is " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels, an empty picture";
  }
  if (width > kMaxSide || height > kMaxSide ||
      static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > kMaxPixels) {
    return "it is " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels, larger than " + std::to_string(kMaxSide) + " a side or " +
           std::to_string(kMaxPixels) + " pixels";
  }
  return {};
}

}  // namespace pictures
