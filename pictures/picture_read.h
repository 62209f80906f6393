// What a picture reader gives: the picture, or why the bytes are not one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "faults/fault.h"
#include "pictures/indexed_image.h"

namespace pictures {

// The picture, or a content fault whose text says why not, e.g. "it has 24
// bits a pixel"; a refusal's picture is empty.
using PictureRead = faults::Result<IndexedImage>;

// The largest picture any reader accepts: enough for a sheet at any scale a
// person draws, small enough that a few header bytes cannot ask for gigabytes.
inline constexpr int kMaxSide = 16384;
inline constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 26;
// The largest picture file the programs read.
inline constexpr std::size_t kMaxPictureFileBytes = std::size_t{256} << 20;

// A refusal with no picture.
PictureRead Refused(std::string reason);

// Why a width x height picture is refused: it is empty or larger than the
// readers accept; empty when the size is fine.
std::string SizeRefusal(std::int64_t width, std::int64_t height);

}  // namespace pictures
