// Pictures of any bytes: the BMP and PNG readers.
//
// A read never reaches outside the bytes. A refused picture is empty and says
// why; an accepted one has an index for each pixel and at most 256 colours,
// and whatever it is, each format writes it out so that it reads back with
// the same indices and colours.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz_support.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const pictures::PictureRead read = pictures::ReadPicture(bytes);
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
