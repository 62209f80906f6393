// Windows and OS/2 BMP pictures of 1, 4 and 8 bits a pixel.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "pictures/indexed_image.h"
#include "pictures/picture_read.h"
#include "pictures/picture_rows.h"

namespace pictures {

// Whether the bytes begin with the BMP signature "BM".
bool LooksLikeBmp(std::span<const std::uint8_t> bytes);

// Reads a BMP by its headers: the 12-byte OS/2 info header or the 40-, 52-,
// 56-, 108- and 124-byte Windows ones; 1, 4 or 8 bits a pixel; uncompressed
// (BI_BITFIELDS at these depths is read as uncompressed), RLE8 or RLE4, where
// pixels that a delta or an early end of line skips keep index 0; rows bottom
// up, or top down for a negative height (not with RLE). A colour count of 0
// means 2^bits; entries past the stored ones are black. Anything else, or
// data shorter than the headers say, is refused with the reason.
PictureRead ReadBmp(std::span<const std::uint8_t> bytes);

// Reads the BMP through `sink` with the same checks, one row in memory at a
// time: the rows come bottom row first (top row first when the height is
// negative), as the file holds them. Rows already handed on stay so.
faults::Result<RowsHeader> ReadBmpRows(std::span<const std::uint8_t> bytes, const RowSink& sink);

// The picture as an 8-bit uncompressed BMP: 40-byte info header, a colour
// table of all 256 entries (missing ones black), the bottom row first, each
// row padded to 4 bytes, the pixels at byte 1078.
std::vector<std::uint8_t> BmpBytes(const IndexedImage& image);

}  // namespace pictures
