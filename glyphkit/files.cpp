#include "glyphkit/files.h"

#include <cstring>

#include "editor/resources/resources.h"
#include "pictures/picture_formats.h"
#include "platform/files.h"

namespace glyphkit {

namespace {

std::string SystemReason(int error_number) {
  return std::strerror(error_number);
}

std::string NotAFontReason(const std::string& path) {
  const pc::FileFront front = pc::ReadFileFront(path, 2);
  if (front.bytes.size() < 2) return "it is not a font file: it has fewer than 2 bytes";
  const int width = front.bytes[0];
  const int height = front.bytes[1];
  if (!fonts::IsFontSize(width, height)) {
    return "it is not a font file: its size bytes say " + std::to_string(width) + " x " +
           std::to_string(height) + ", not 1.." + std::to_string(fonts::kMaxWidth) + " x 1.." +
           std::to_string(fonts::kMaxHeight);
  }
  return "it is not a font file: it is shorter than the " +
         std::to_string(fonts::FontBytes(width, height)) + " bytes of a " + std::to_string(width) +
         " x " + std::to_string(height) + " font";
}

}  // namespace

void Fail(std::string name, std::string reason) {
  throw Failure{std::move(name), std::move(reason)};
}

fonts::Font ReadFont(const std::string& path) {
  fonts::FontFileResult result = fonts::ReadFontFile(path);
  switch (result.status) {
    case fonts::FontFileStatus::kCannotRead:
      Fail(path, SystemReason(result.error_number));
    case fonts::FontFileStatus::kNotAFont:
      Fail(path, NotAFontReason(path));
    case fonts::FontFileStatus::kRead:
      break;
  }
  return std::move(result.font);
}

font_exports::PaletteBytes ReadPalette(const std::optional<std::string>& path) {
  font_exports::PaletteBytes palette{};
  if (!path) {
    const screen::Palette& built_in = editor::DefaultPalette();
    std::copy(built_in.begin(), built_in.end(), palette.begin());
    return palette;
  }
  const pc::FileFront front = pc::ReadFileFront(*path, palette.size());
  if (front.error_number != 0) Fail(*path, SystemReason(front.error_number));
  if (front.bytes.size() < palette.size()) {
    Fail(*path, "it is not a palette file: it has " + std::to_string(front.bytes.size()) +
                    " bytes, fewer than 768");
  }
  std::copy(front.bytes.begin(), front.bytes.end(), palette.begin());
  return palette;
}

pictures::IndexedImage ReadSheet(const std::string& path) {
  const pc::FileFront front = pc::ReadFileFront(path, pictures::kMaxPictureFileBytes + 1);
  if (front.error_number != 0) Fail(path, SystemReason(front.error_number));
  if (front.bytes.size() > pictures::kMaxPictureFileBytes) {
    Fail(path, "it is larger than " + std::to_string(pictures::kMaxPictureFileBytes) + " bytes");
  }
  pictures::PictureRead read = pictures::ReadPicture(front.bytes);
  if (!read.fault.empty()) Fail(path, read.fault);
  return std::move(read.image);
}

void RefuseOutputOverInput(const std::string& output, const std::vector<std::string>& inputs) {
  for (const std::string& input : inputs) {
    if (pc::SameFile(output, input))
      Fail(output, "it names the input " + input + "; nothing is written");
  }
}

std::vector<std::uint8_t> TextBytes(const std::string& text) {
  return {text.begin(), text.end()};
}

void WriteOutputs(const std::vector<OutputFile>& files) {
  std::vector<std::optional<std::vector<std::uint8_t>>> before;
  for (const OutputFile& file : files) {
    std::optional<std::vector<std::uint8_t>> old;
    if (pc::LookUp(file.path) == 0) {
      pc::FileFront front = pc::ReadFileFront(file.path, pictures::kMaxPictureFileBytes);
      if (front.error_number == 0) old = std::move(front.bytes);
    }
    before.push_back(std::move(old));
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    const int error = pc::WriteFileAtomically(files[i].path, files[i].bytes);
    if (error == 0) continue;
    for (std::size_t j = 0; j < i; ++j) {
      if (before[j]) {
        pc::WriteFileAtomically(files[j].path, *before[j]);
      } else {
        pc::RemoveFile(files[j].path);
      }
    }
    Fail(files[i].path, SystemReason(error));
  }
}

}  // namespace glyphkit
