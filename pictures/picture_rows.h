// A picture read a row at a time, so that a picture of any size costs a row
// (and the rows asked for, where a format gives them only at its end) rather
// than all its pixels.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace pictures {

struct RowsHeader {
  int width = 0;
  int height = 0;
  // Rows of one byte a pixel: a palette image's indices, or the levels of a
  // greyscale one of 8 bits or fewer; otherwise 4 bytes a pixel, red, green,
  // blue and alpha.
  bool indexed = false;
  bool interlaced = false;
  std::optional<std::uint8_t> transparent;  // as the whole picture's reader tells it
};

struct RowSink {
  // Told once the header is read; a fault text stops the read with it.
  std::function<std::string(const RowsHeader&)> header;
  // Whether row y (counted from the top) is wanted; the rows not wanted are
  // not handed on.
  std::function<bool(int y)> wants;
  // Each wanted row once, in the form the header says, in the order its file
  // holds them: a PNG's top row first, a BMP's mostly bottom row first.
  std::function<void(int y, std::span<const std::uint8_t> row)> row;
};

}  // namespace pictures
