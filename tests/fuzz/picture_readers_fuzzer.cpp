// Pictures of any bytes: the BMP and PNG readers.
//
// A read never reaches outside the bytes. A refused picture is empty and says
// why; an accepted one has an index for each pixel and at most 256 colours,
// and whatever it is, each format writes it out so that it reads back with
// the same indices and colours. Read a row at a time, asking for every other
// row, it gives each of those rows once and as the whole read has it; a BMP
// read so is refused exactly when the whole read is, for the same reason.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz_support.h"
#include "pictures/bmp.h"
#include "pictures/picture_formats.h"

namespace {

void CheckWrittenBack(const pictures::IndexedImage& image) {
  for (const pictures::PictureFormat& format : pictures::PictureFormats()) {
    const pictures::PictureRead again = format.read(format.write(image));
    fuzz::Check(again.ok(), "a written picture reads back");
    fuzz::Check(again.value.width == image.width && again.value.height == image.height &&
                    again.value.indices == image.indices,
                "a written picture keeps its indices");
    const auto colours = pictures::FullColourTable(image);
    const auto read_colours = pictures::FullColourTable(again.value);
    fuzz::Check(colours == read_colours, "a written picture keeps its colours");
  }
}

// The odd rows read through a sink, checked against the whole read.
void CheckRowByRow(std::span<const std::uint8_t> bytes, const pictures::PictureRead& whole) {
  const pictures::IndexedImage& image = whole.value;
  std::vector<int> times_handed;
  bool rows_agree = true;
  pictures::RowSink sink;
  sink.header = [&](const pictures::RowsHeader& header) {
    times_handed.assign(static_cast<std::size_t>(header.height), 0);
    return std::string();
  };
  sink.wants = [](int y) { return y % 2 == 1; };
  sink.row = [&](int y, std::span<const std::uint8_t> row) {
    ++times_handed.at(static_cast<std::size_t>(y));
    if (!whole.ok()) return;
    const auto from = image.indices.begin() + static_cast<std::ptrdiff_t>(y) * image.width;
    rows_agree = rows_agree && row.size() == static_cast<std::size_t>(image.width) &&
                 std::equal(row.begin(), row.end(), from);
  };
  const auto rows = pictures::ReadPictureRows(bytes, sink);
  if (pictures::LooksLikeBmp(bytes)) {
    fuzz::Check(
        rows.ok() == whole.ok() && faults::TextOf(rows.fault) == faults::TextOf(whole.fault),
        "a BMP read by rows is refused as the whole read is");
  }
  if (!whole.ok()) return;
  fuzz::Check(rows.ok() && rows.value.indexed && rows.value.width == image.width &&
                  rows.value.height == image.height,
              "a picture read whole reads by rows, indexed, of the same size");
  fuzz::Check(rows_agree, "the rows read one at a time are the whole read's");
  for (std::size_t y = 0; y < times_handed.size(); ++y) {
    fuzz::Check(times_handed[y] == static_cast<int>(y % 2), "each wanted row is handed once");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const pictures::PictureRead read = pictures::ReadPicture(bytes);
  CheckRowByRow(bytes, read);
  if (!read.ok()) {
    fuzz::Check(read.value.indices.empty() && read.value.width == 0, "a refusal has no picture");
    return 0;
  }
  const pictures::IndexedImage& image = read.value;
  fuzz::Check(image.width > 0 && image.height > 0 &&
                  image.indices.size() == static_cast<std::size_t>(image.width) *
                                              static_cast<std::size_t>(image.height),
              "an accepted picture has an index for each pixel");
  fuzz::Check(image.colours.size() <= pictures::kMaxColours, "at most 256 colours");
  CheckWrittenBack(image);
  return 0;
}
