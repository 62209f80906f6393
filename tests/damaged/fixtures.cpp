#include "fixtures.h"

#include <stdlib.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "bmp_writer.h"
#include "font_imports/font_imports.h"
#include "fonts/font.h"

namespace damaged {

namespace {

Bytes ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

const Bytes& BuiltPaletteFile() {
  static const Bytes bytes = ReadWholeFile(std::string(GLYPHORA09_DATA_DIR) + "/glyphora.pal");
  return bytes;
}

const Bytes& BuiltDataFile() {
  static const Bytes bytes = ReadWholeFile(std::string(GLYPHORA09_DATA_DIR) + "/glyphora.dat");
  return bytes;
}

Bytes ImportedAsLoaded(const std::vector<std::pair<std::string, Bytes>>& files,
                       const std::string& source) {
  std::string pattern = (std::filesystem::temp_directory_path() / "damaged-import-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  const std::filesystem::path directory = pattern;
  for (const auto& [name, bytes] : files) {
    std::ofstream out(directory / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  font_imports::ImportOptions options;
  options.outline_px = font_imports::kDefaultOutlinePixels;
  const auto imported = font_imports::ImportFontFile((directory / source).string(), options);
  std::filesystem::remove_all(directory);
  return imported.ok() ? imported.value.font.bytes : Bytes{};
}

Bytes Gzipped(const Bytes& bytes) {
  z_stream stream{};
  // 16 more window bits: a gzip header and trailer.
  if (deflateInit2(&stream, 1, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  Bytes packed(deflateBound(&stream, static_cast<uLong>(bytes.size())));
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = packed.data();
  stream.avail_out = static_cast<uInt>(packed.size());
  const int status = deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return status == Z_STREAM_END ? packed : Bytes{};
}

Bytes InterfaceFont() {
  return Front(BuiltDataFile(), fonts::FontBytes(7, 11));
}

Bytes PatternFont(int width, int height) {
  Bytes bytes(fonts::FontBytes(width, height));
  bytes[0] = static_cast<std::uint8_t>(width);
  bytes[1] = static_cast<std::uint8_t>(height);
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    bytes[fonts::AdvanceWidthOffset(code)] = static_cast<std::uint8_t>(1 + code % 14);
  }
  for (std::size_t i = fonts::kGlyphsOffset; i < bytes.size(); ++i) {
    bytes[i] = static_cast<std::uint8_t>((i * 7) % 251 + 1);
  }
  return bytes;
}

Bytes PaletteBytes(int seed, std::size_t size) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 5);
  return bytes;
}

// Glyph pixel (x, y) of code c is the picture pixel in column
// W * ((c - 32) mod 20) + x and row H * ((c - 32) div 20) + y; every advance
// width is W.
Bytes SheetFont() {
  const int w = kSheetFontWidth, h = kSheetFontHeight;
  // The size bytes, then every advance width W.
  Bytes bytes(2 + fonts::kCodeCount, static_cast<std::uint8_t>(w));
  bytes[1] = static_cast<std::uint8_t>(h);
  for (int cell = 0; cell < fonts::kCodeCount; ++cell) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        bytes.push_back(converter_tests::PatternPixel(w * (cell % 20) + x, h * (cell / 20) + y));
      }
    }
  }
  return bytes;
}

Bytes Front(const Bytes& bytes, std::size_t count) {
  return Bytes(bytes.begin(),
               bytes.begin() + static_cast<std::ptrdiff_t>(std::min(count, bytes.size())));
}

Bytes Concatenated(Bytes bytes, const Bytes& more) {
  bytes.insert(bytes.end(), more.begin(), more.end());
  return bytes;
}

}  // namespace damaged
