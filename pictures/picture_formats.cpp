#include "pictures/picture_formats.h"

#include <algorithm>
#include <cctype>

namespace pictures {

namespace {

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
  if (text.size() < ending.size()) return false;
  return std::equal(ending.begin(), ending.end(), text.end() - static_cast<std::ptrdiff_t>(ending.size()),
                    [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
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
  std::string names;
  for (const PictureFormat& format : PictureFormats()) {
    names += names.empty() ? "" : " nor a ";
    names += format.name;
  }
  return Refused("it is neither a " + names + " picture");
}

}  // namespace pictures
