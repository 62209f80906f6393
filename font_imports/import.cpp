// The import: read the file, unpack it if it is gzipped, know its format by
// its first bytes, read it and fit it into the font's cell.
#include "files/files.h"
#include "font_imports/fit.h"
#include "font_imports/font_imports.h"
#include "font_imports/gzip.h"
#include "font_imports/readers.h"

namespace font_imports {

namespace {

SourceRead ReadSource(std::span<const std::uint8_t> bytes, const std::string& path,
                      const ImportOptions& options) {
  if (options.raw_height) return ReadRawRom(bytes, *options.raw_height);
  if (LooksLikePsf(bytes)) return ReadPsf(bytes);
  if (LooksLikeBmFontText(bytes)) return ReadBmFont(bytes, path, options.palette);
  if (LooksLikeBmFontBinary(bytes)) {
    return SourceFault("it is a binary BMFont file; save it in the text format");
  }
  bool recognised = false;
  SourceRead read = ReadWithFreeType(bytes, options, recognised);
  if (!recognised) {
    return SourceFault(
        "it is not a font that can be imported (BDF, PCF, PSF, BMFont text, TrueType, OpenType, "
        "WOFF, WOFF2; a raw ROM dump needs --raw)");
  }
  return read;
}

}  // namespace

ImportResult ImportFontFile(const std::string& path, const ImportOptions& options) {
  faults::Result<files::FileFront> front = files::ReadFileFront(path, kMaxSourceBytes + 1);
  if (!front.ok()) return faults::PassOn(std::move(front));
  if (front.value.bytes.size() > kMaxSourceBytes) {
    return RefusedImport("it is larger than " + std::to_string(kMaxSourceBytes) + " bytes");
  }
  return ImportFontBytes(std::move(front.value.bytes), path, options);
}

ImportResult ImportFontBytes(std::vector<std::uint8_t> bytes, const std::string& path,
                             const ImportOptions& options) {
  if (LooksLikeGzip(bytes)) {
    Unpacked unpacked = Gunzip(bytes, kMaxUnpackedBytes);
    if (!unpacked.ok()) return faults::PassOn(std::move(unpacked));
    bytes = std::move(unpacked.value);
  }
  if (bytes.empty()) return RefusedImport("it is empty");
  SourceRead read = ReadSource(bytes, path, options);
  if (!read.ok()) return faults::PassOn(std::move(read));
  // What was read holds its own copies: the file's bytes make room for the
  // font.
  std::vector<std::uint8_t>().swap(bytes);
  return FitSourceFont(read.value, options);
}

}  // namespace font_imports
