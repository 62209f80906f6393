#include "editor09/data_files.h"

#include <string>

#include "files/files.h"

namespace glyphora09 {

namespace {

constexpr std::size_t kPictureHeaderBytes = 4;

std::uint16_t Little16(std::uint8_t low, std::uint8_t high) {
  return static_cast<std::uint16_t>(low | (high << 8));
}

bool IsPictureSize(int width, int height) {
  return width >= 1 && width <= kMaxPictureWidth && height >= 1 && height <= kMaxPictureHeight;
}

}  // namespace

PictureFileResult ReadPictureFile(const std::string& path, std::size_t offset) {
  const std::size_t most = offset + kPictureHeaderBytes + kMaxPictureWidth * kMaxPictureHeight;
  faults::Result<files::FileFront> front = files::ReadFileFront(path, most);
  if (!front.ok()) return faults::PassOn(std::move(front));
  const auto short_file = [] { return faults::ShortFault("it ends before its picture does"); };
  const auto& bytes = front.value.bytes;
  if (bytes.size() < offset + kPictureHeaderBytes) return short_file();
  const std::uint16_t width = Little16(bytes[offset], bytes[offset + 1]);
  const std::uint16_t height = Little16(bytes[offset + 2], bytes[offset + 3]);
  if (!IsPictureSize(width, height)) {
    return faults::ContentFault(
        "its picture is " + std::to_string(width) + " x " + std::to_string(height) + ", not 1.." +
        std::to_string(kMaxPictureWidth) + " x 1.." + std::to_string(kMaxPictureHeight));
  }
  const std::size_t first = offset + kPictureHeaderBytes;
  const std::size_t size = static_cast<std::size_t>(width) * height;
  if (bytes.size() < first + size) return short_file();
  PictureFileResult result;
  result.value = {width, height,
                  std::vector<std::uint8_t>(bytes.begin() + static_cast<long>(first),
                                            bytes.begin() + static_cast<long>(first + size))};
  return result;
}

}  // namespace glyphora09
