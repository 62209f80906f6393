// The import: read the file, unpack it if it is gzipped, know its format by
// its first bytes, read it and fit it into the font's cell.
#include <cstring>

#include "font_imports/fit.h"
#include "font_imports/font_imports.h"
#include "font_imports/gzip.h"
#include "font_imports/readers.h"
#include "platform/files.h"

namespace font_imports {

namespace {

ImportResult ImportFault(std::string fault) {
  ImportResult result;
  result.fault = std::move(fault);
  return result;
}

SourceRead ReadSource(std::span<const std::uint8_t> bytes, const std::string& path,
                      const ImportOptions& options) {
  if (options.raw_height) return ReadRawRom(bytes, *options.raw_height);
  if (LooksLikePsf(bytes)) return ReadPsf(bytes);
  if (LooksLikeBmFontText(bytes)) return ReadBmFont(bytes, path, options.palette);
  if (LooksLikeBmFontBinary(bytes)) {
    return SourceFault("it is a binary BMFont file; save it in the text format");
  }
  bool recognised = false;
  SourceRead read = ReadWithFreeType(
      bytes, {options.size_px, options.outline_px, options.ink, options.palette}, recognised);
  if (!recognised) {
    return SourceFault(
        "it is not a font that can be imported (BDF, PCF, PSF, BMFont text, TrueType, OpenType, "
        "WOFF, WOFF2; a raw ROM dump needs --raw)");
  }
  return read;
}

}  // namespace

ImportResult ImportFontFile(const std::string& path, const ImportOptions& options) {
  pc::FileFront front = pc::ReadFileFront(path, kMaxSourceBytes + 1);
  if (front.error_number != 0) return ImportFault(std::strerror(front.error_number));
  if (front.bytes.size() > kMaxSourceBytes) {
    return ImportFault("it is larger than " + std::to_string(kMaxSourceBytes) + " bytes");
  }
  return ImportFontBytes(std::move(front.bytes), path, options);
}

ImportResult ImportFontBytes(std::vector<std::uint8_t> bytes, const std::string& path,
                             const ImportOptions& options) {
  if (LooksLikeGzip(bytes)) {
    Unpacked unpacked = Gunzip(bytes, kMaxSourceBytes);
    if (!unpacked.fault.empty()) return ImportFault(unpacked.fault);
    bytes = std::move(unpacked.bytes);
  }
  if (bytes.empty()) return ImportFault("it is empty");
  const SourceRead read = ReadSource(bytes, path, options);
  if (!read.fault.empty()) return ImportFault(read.fault);
  return FitSourceFont(read.font, options);
}

}  // namespace font_imports
