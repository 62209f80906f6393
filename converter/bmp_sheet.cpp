#include "converter/bmp_sheet.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <span>

#include "platform/file_read.h"
#include "platform/pc.h"

namespace glyphcut {

namespace {

// BITMAPFILEHEADER (14 bytes) and the start of BITMAPINFOHEADER: every field
// is little-endian at a fixed offset from the start of the file.
constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::size_t kInfoHeaderBytes = 40;
constexpr std::size_t kHeadersBytes = kFileHeaderBytes + kInfoHeaderBytes;
constexpr std::size_t kSignatureField = 0;
constexpr std::size_t kPixelOffsetField = 10;
constexpr std::size_t kInfoSizeField = 14;
constexpr std::size_t kWidthField = 18;
constexpr std::size_t kHeightField = 22;
constexpr std::size_t kPlanesField = 26;
constexpr std::size_t kBitsField = 28;
constexpr std::size_t kCompressionField = 30;
constexpr std::size_t kColoursUsedField = 46;

constexpr std::uint32_t kBitsPerPixel = 8;
constexpr std::uint32_t kUncompressed = 0;  // BI_RGB
constexpr std::uint32_t kFullColourTable = 256;
constexpr std::size_t kColourEntryBytes = 4;  // blue, green, red, reserved

constexpr std::string_view kNotASheet = "This isn't a 320x200 256-colour BMP file: ";

using HeaderBytes = std::array<std::uint8_t, kHeadersBytes>;

struct BmpHeaders {
  std::uint32_t pixel_offset = 0;
  std::uint32_t info_size = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;  // negative: the top row first
  std::uint16_t planes = 0;
  std::uint16_t bits = 0;
  std::uint32_t compression = 0;
  std::uint32_t colours_used = 0;  // 0: all 256
};

// A file opened read-only, closed when the read is over (a run-time error
// leaves the reader by an exception on the headless PC).
struct ReadOnlyFile {
  explicit ReadOnlyFile(const std::string& path) : fd(pc::OpenForReading(path)) {}
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
  ~ReadOnlyFile() {
    if (fd >= 0) ::close(fd);
  }
  int fd;
};

// Reads up to into.size() bytes from offset on; fewer only at the end of the
// file. A failed read ends the program with the run-time error report.
std::size_t ReadAt(const ReadOnlyFile& file, std::uint64_t offset, std::span<std::uint8_t> into,
                   const std::string& path) {
  std::size_t done = 0;
  while (done < into.size()) {
    const ssize_t got =
        ::pread(file.fd, into.data() + done, into.size() - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0)
      pc::RunTimeError(pc::RunTimeErrorNumber(errno, pc::kErrorReadFault), "read bitmap", path);
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

std::uint16_t Le16(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

std::uint32_t Le32(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::uint32_t>(bytes[offset]) |
         static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[offset + 2]) << 16 |
         static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

BmpHeaders ParseHeaders(const HeaderBytes& bytes) {
  BmpHeaders headers;
  headers.pixel_offset = Le32(bytes, kPixelOffsetField);
  headers.info_size = Le32(bytes, kInfoSizeField);
  headers.width = static_cast<std::int32_t>(Le32(bytes, kWidthField));
  headers.height = static_cast<std::int32_t>(Le32(bytes, kHeightField));
  headers.planes = Le16(bytes, kPlanesField);
  headers.bits = Le16(bytes, kBitsField);
  headers.compression = Le32(bytes, kCompressionField);
  headers.colours_used = Le32(bytes, kColoursUsedField);
  return headers;
}

std::uint32_t ColourCount(const BmpHeaders& headers) {
  return headers.colours_used == 0 ? kFullColourTable : headers.colours_used;
}

std::uint64_t ColourTableOffset(const BmpHeaders& headers) {
  return kFileHeaderBytes + static_cast<std::uint64_t>(headers.info_size);
}

std::string Refusal(std::string_view what) {
  return std::string(kNotASheet) + std::string(what);
}

// What keeps the headers from describing a glyph sheet; empty when nothing.
std::string HeadersFault(const BmpHeaders& headers) {
  if (headers.info_size < kInfoHeaderBytes) {
    return Refusal("its info header has " + std::to_string(headers.info_size) +
                   " bytes, fewer than 40.");
  }
  const bool height_fits = headers.height == kSheetHeight || headers.height == -kSheetHeight;
  if (headers.width != kSheetWidth || !height_fits) {
    const std::int64_t rows = headers.height < 0 ? -std::int64_t{headers.height} : headers.height;
    return Refusal("it is " + std::to_string(headers.width) + "x" + std::to_string(rows) +
                   " pixels.");
  }
  if (headers.planes != 1) {
    return Refusal("it has " + std::to_string(headers.planes) + " colour planes, not 1.");
  }
  if (headers.bits != kBitsPerPixel) {
    return Refusal("it holds " + std::to_string(headers.bits) + " bits per pixel.");
  }
  if (headers.compression != kUncompressed) {
    return Refusal("it is compressed (method " + std::to_string(headers.compression) + ").");
  }
  if (headers.colours_used > kFullColourTable) {
    return Refusal("its colour table claims " + std::to_string(headers.colours_used) + " colours.");
  }
  const std::uint64_t table_end =
      ColourTableOffset(headers) + ColourCount(headers) * kColourEntryBytes;
  if (headers.pixel_offset < table_end) return Refusal("its pixels begin inside its headers.");
  return {};
}

// The file's blue, green, red entries as red, green, blue; the entries it
// lacks stay black. False when the file ends inside the table.
bool ReadColourTable(const ReadOnlyFile& file, const BmpHeaders& headers, const std::string& path,
                     screen::Palette& palette) {
  std::vector<std::uint8_t> table(ColourCount(headers) * kColourEntryBytes);
  if (ReadAt(file, ColourTableOffset(headers), table, path) < table.size()) return false;
  palette.fill(0);
  for (std::size_t i = 0; i < ColourCount(headers); ++i) {
    palette[3 * i] = table[kColourEntryBytes * i + 2];
    palette[3 * i + 1] = table[kColourEntryBytes * i + 1];
    palette[3 * i + 2] = table[kColourEntryBytes * i];
  }
  return true;
}

}  // namespace

SheetRead ReadBmpFile(const std::string& path) {
  const ReadOnlyFile file(path);
  if (file.fd < 0) {
    pc::RunTimeError(pc::RunTimeErrorNumber(errno, pc::kErrorReadFault), "open bitmap", path);
  }
  SheetRead read;
  HeaderBytes header_bytes{};
  const std::size_t got = ReadAt(file, 0, header_bytes, path);
  if (got < 2 || header_bytes[kSignatureField] != 'B' || header_bytes[kSignatureField + 1] != 'M') {
    read.refusal = Refusal("it does not begin with \"BM\".");
    return read;
  }
  if (got < kHeadersBytes) {
    read.refusal = Refusal("it ends inside its headers.");
    return read;
  }
  const BmpHeaders headers = ParseHeaders(header_bytes);
  read.refusal = HeadersFault(headers);
  if (!read.refusal.empty()) return read;
  if (!ReadColourTable(file, headers, path, read.picture.palette)) {
    read.refusal = Refusal("it ends inside its colour table.");
    return read;
  }
  read.picture.rows.resize(kPictureBytes);
  if (ReadAt(file, headers.pixel_offset, read.picture.rows, path) < kPictureBytes) {
    read.picture = {};
    read.refusal = Refusal("it ends inside its pixels.");
    return read;
  }
  read.picture.order = headers.height < 0 ? RowOrder::kTopDown : RowOrder::kBottomUp;
  return read;
}

}  // namespace glyphcut
