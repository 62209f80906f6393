#include "editor09/data_files.h"

#include "platform/files.h"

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
  PictureFileResult result;
  const std::size_t most = offset + kPictureHeaderBytes + kMaxPictureWidth * kMaxPictureHeight;
  const pc::FileFront front = pc::ReadFileFront(path, most);
  result.error_number = front.error_number;
  if (front.error_number != 0) return result;
  result.status = PictureFileStatus::kTooShort;
  const auto& bytes = front.bytes;
  if (bytes.size() < offset + kPictureHeaderBytes) return result;
  const std::uint16_t width = Little16(bytes[offset], bytes[offset + 1]);
  const std::uint16_t height = Little16(bytes[offset + 2], bytes[offset + 3]);
  if (!IsPictureSize(width, height)) {
    result.status = PictureFileStatus::kBadSize;
    return result;
  }
  const std::size_t first = offset + kPictureHeaderBytes;
  const std::size_t size = static_cast<std::size_t>(width) * height;
  if (bytes.size() < first + size) return result;
  result.status = PictureFileStatus::kRead;
  result.picture = {width, height,
                    std::vector<std::uint8_t>(bytes.begin() + static_cast<long>(first),
                                              bytes.begin() + static_cast<long>(first + size))};
  return result;
}

}  // namespace glyphora09
