#include "editor09/data_files.h"

#include <array>
#include <cerrno>
#include <fstream>
#include <span>

namespace glyphora09 {

namespace {

constexpr std::size_t kPictureHeaderBytes = 4;

std::uint16_t Little16(std::uint8_t low, std::uint8_t high) {
  return static_cast<std::uint16_t>(low | (high << 8));
}

bool IsPictureSize(int width, int height) {
  return width >= 1 && width <= kMaxPictureWidth && height >= 1 && height <= kMaxPictureHeight;
}

// Reads exactly bytes.size() bytes; false when the file ends first.
bool ReadExactly(std::ifstream& in, std::span<std::uint8_t> bytes) {
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return in.gcount() == static_cast<std::streamsize>(bytes.size());
}

}  // namespace

PictureFileResult ReadPictureFile(const std::string& path, std::size_t offset) {
  PictureFileResult result;
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) {
    result.error_number = errno;
    return result;
  }
  result.status = PictureFileStatus::kTooShort;
  std::array<std::uint8_t, kPictureHeaderBytes> header{};
  in.seekg(static_cast<std::streamoff>(offset));
  if (!in || !ReadExactly(in, header)) return result;
  const std::uint16_t width = Little16(header[0], header[1]);
  const std::uint16_t height = Little16(header[2], header[3]);
  if (!IsPictureSize(width, height)) {
    result.status = PictureFileStatus::kBadSize;
    return result;
  }
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height);
  if (!ReadExactly(in, pixels)) return result;
  result.status = PictureFileStatus::kRead;
  result.picture = {width, height, std::move(pixels)};
  return result;
}

}  // namespace glyphora09
