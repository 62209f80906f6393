#include "glyphkit/files.h"

#include <cstdio>
#include <cstring>

#include "editor/resources/resources.h"
#include "files/files.h"
#include "fonts/palette_file.h"
#include "fonts/printable_text.h"
#include "fonts/sheet_file.h"
#include "pictures/picture_formats.h"

namespace glyphkit {

// Does not return: callers go on to use a result's value right after the check that calls this.
void Fail(std::string name, std::string reason) {
  throw Failure{std::move(name), std::move(reason)};
}

void Fail(std::string name, const faults::Fault& fault) {
  Fail(std::move(name), fault.text);
}

void Warn(const std::string& name, const std::string& reason) {
  std::fprintf(stderr, "glyphkit: %s: warning: %s\n", fonts::PrintableText(name).c_str(),
               fonts::PrintableText(reason).c_str());
}

fonts::Font ReadFont(const std::string& path) {
  fonts::FontFileResult result = fonts::ReadFontFile(path);
  if (!result.ok()) Fail(path, *result.fault);
  return std::move(result.value);
}

pictures::Palette ReadPalette(const std::optional<std::string>& path) {
  if (!path) return editor::DefaultPalette();
  const fonts::PaletteFileResult file = fonts::ReadPaletteFile(*path);
  if (!file.ok()) Fail(*path, *file.fault);
  return file.value;
}

pictures::IndexedImage ReadSheet(const std::string& path) {
  faults::Result<pictures::IndexedImage> read = fonts::ReadSheetFile(path);
  if (!read.ok()) Fail(path, *read.fault);
  return std::move(read.value);
}

namespace {

// Refuses an output that is one of the inputs: the same name, or another name
// of the same file (a link, a path through another directory).
void RefuseOutputOverInput(const std::string& output, const std::vector<std::string>& inputs) {
  for (const std::string& input : inputs) {
    if (files::SameFile(output, input))
      Fail(output, "it names the input " + input + "; nothing is written");
  }
}

}  // namespace

void RefuseClashingOutputs(const std::vector<std::string>& outputs,
                           const std::vector<std::string>& inputs) {
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    RefuseOutputOverInput(outputs[i], inputs);
    for (std::size_t j = 0; j < i; ++j) {
      if (files::SameFile(outputs[i], outputs[j])) {
        Fail(outputs[i],
             "it names the same file as the output " + outputs[j] + "; nothing is written");
      }
    }
  }
}

std::vector<std::uint8_t> TextBytes(const std::string& text) {
  // One copy of the whole block, not a character at a time.
  std::vector<std::uint8_t> bytes(text.size());
  std::memcpy(bytes.data(), text.data(), text.size());
  return bytes;
}

std::vector<std::uint8_t> PictureBytes(const std::string& path,
                                       const pictures::PictureFormat& format,
                                       const pictures::IndexedImage& picture) {
  std::vector<std::uint8_t> bytes = format.write(picture);
  if (bytes.empty()) {
    Fail(path, "the " + std::string(format.name) + " picture of " + std::to_string(picture.width) +
                   " x " + std::to_string(picture.height) +
                   " pixels could not be made (out of memory); nothing is written");
  }
  return bytes;
}

namespace {

// The files first, in their order, then the streams.
std::vector<const OutputFile*> WritingOrder(const std::vector<OutputFile>& files) {
  std::vector<const OutputFile*> order;
  for (const OutputFile& file : files) {
    if (!files::WritesAsStream(file.path)) order.push_back(&file);
  }
  for (const OutputFile& file : files) {
    if (files::WritesAsStream(file.path)) order.push_back(&file);
  }
  return order;
}

// Puts back what the writes replaced, the last first; what could not be put
// back is named, with the name its old file is kept under.
std::string TakeBack(std::vector<files::KeptFile>& kept) {
  std::string left;
  for (auto file = kept.rbegin(); file != kept.rend(); ++file) {
    if (!files::PutBackKept(*file)) continue;
    // A failed put-back leaves the record as it was.
    left += "; " + file->target + " could not be given back";
    if (file->how == files::KeptFile::How::kLinked) left += ": its old file is " + file->old_name;
  }
  return left;
}

}  // namespace

void WriteOutputs(const std::vector<OutputFile>& files) {
  std::vector<std::string> paths;
  for (const OutputFile& file : files) {
    // Every format's file holds something: no bytes means a failed encoder.
    if (file.bytes.empty()) Fail(file.path, "there is nothing to write; nothing is written");
    paths.push_back(file.path);
  }
  RefuseClashingOutputs(paths, {});
  std::vector<files::KeptFile> kept;
  const std::vector<const OutputFile*> order = WritingOrder(files);
  for (const OutputFile* file : order) {
    faults::WriteFault fault;
    // The last write is never taken back: it needs no keeping.
    if (file == order.back() || files::WritesAsStream(file->path)) {
      fault = files::WriteFileOrStream(file->path, file->bytes);
    } else {
      kept.emplace_back();
      fault = files::WriteFileKeepingOld(file->path, file->bytes, kept.back());
    }
    if (fault) {
      const std::string left = TakeBack(kept);
      Fail(file->path, fault->text + left);
    }
  }
  for (files::KeptFile& file : kept) files::ForgetKept(file);
}

void WriteOutput(std::string path, std::vector<std::uint8_t> bytes) {
  std::vector<OutputFile> files(1);
  files.front() = {std::move(path), std::move(bytes)};
  WriteOutputs(files);
}

}  // namespace glyphkit
