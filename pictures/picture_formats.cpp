#include "pictures/picture_formats.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace pictures {

namespace {

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
  if (text.size() < ending.size()) return false;
  return std::equal(ending.begin(), ending.end(),
                    text.end() - static_cast<std::ptrdiff_t>(ending.size()), [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
}

// The refusal of bytes that begin as no format here does.
faults::Fault UnknownFormatFault() {
  const auto formats = PictureFormats();
  std::string names(formats.front().name);
  for (std::size_t i = 1; i < formats.size(); ++i)
    names += " nor a " + std::string(formats[i].name);
  return faults::ContentFault((formats.size() > 1 ? "it is neither a " : "it is not a ") + names +
                              " picture");
}

}  // namespace

const PictureFormat* FormatForName(std::string_view file_name) {
  for (const PictureFormat& format : PictureFormats()) {
    if (EndsWithIgnoringCase(file_name, format.extension)) return &format;
  }
  return nullptr;
}

PictureRead ReadPicture(std::span<const std::uint8_t> bytes) {
  for (const PictureFormat& format : PictureFormats()) {
    if (format.recognise(bytes)) return format.read(bytes);
  }
  return UnknownFormatFault();
}

faults::Result<RowsHeader> ReadPictureRows(std::span<const std::uint8_t> bytes,
                                           const RowSink& sink) {
  for (const PictureFormat& format : PictureFormats()) {
    if (format.recognise(bytes)) return format.read_rows(bytes, sink);
  }
  return UnknownFormatFault();
}

}  // namespace pictures
