// PNG pictures through libpng: palette images written and read with their
// indices exactly as they stand.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "pictures/indexed_image.h"
#include "pictures/picture_read.h"
#include "pictures/picture_rows.h"

namespace pictures {

// Whether the bytes begin with the PNG signature.
bool LooksLikePng(std::span<const std::uint8_t> bytes);

// The picture as an 8-bit palette PNG: PLTE holds its colour table, padded
// with black so that every index used has an entry; with a transparent index,
// tRNS makes that entry (alone) see-through. Empty only if libpng fails (out
// of memory).
std::vector<std::uint8_t> PngBytes(const IndexedImage& image);

// Reads a PNG: a palette image of 1, 2, 4 or 8 bits a pixel gives its indices
// unchanged and its PLTE; a greyscale image of 8 bits or fewer gives its grey
// levels as indices with a grey ramp as colours. Any other kind (true colour,
// an alpha channel, 16 bits) and any damage is refused with the reason.
// A palette image's first entry that tRNS makes wholly see-through is its
// transparent index.
PictureRead ReadPng(std::span<const std::uint8_t> bytes);

// The most an interlaced picture's wanted rows may take, since its rows are
// whole only after the last pass: a larger one is refused.
inline constexpr std::size_t kMaxInterlacedRowBytes = std::size_t{32} << 20;
// Reads the PNG through `sink`; a damaged picture, one larger than the readers
// accept, or the header's fault is the fault. Rows already handed on stay so.
faults::Result<RowsHeader> ReadPngRows(std::span<const std::uint8_t> bytes, const RowSink& sink);

}  // namespace pictures
