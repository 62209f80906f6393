// The picture formats, each once: its name, its usual extension, how a file
// of it is recognised, read and written.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "pictures/indexed_image.h"
#include "pictures/picture_read.h"
#include "pictures/picture_rows.h"

namespace pictures {

struct PictureFormat {
  std::string_view name;       // as messages name it: "BMP", "PNG"
  std::string_view extension;  // lower case, with the dot
  bool (*recognise)(std::span<const std::uint8_t> bytes);
  PictureRead (*read)(std::span<const std::uint8_t> bytes);
  // The same picture a row at a time, through the sink.
  faults::Result<RowsHeader> (*read_rows)(std::span<const std::uint8_t> bytes, const RowSink& sink);
  std::vector<std::uint8_t> (*write)(const IndexedImage& image);
};

std::span<const PictureFormat> PictureFormats();

// The format whose extension the file name ends in (any letter case); null
// for none.
const PictureFormat* FormatForName(std::string_view file_name);

// Reads a picture of whichever format its first bytes show; a file of no
// known format is refused.
PictureRead ReadPicture(std::span<const std::uint8_t> bytes);
// The same, a row at a time through the sink.
faults::Result<RowsHeader> ReadPictureRows(std::span<const std::uint8_t> bytes,
                                           const RowSink& sink);

}  // namespace pictures
