#include "pictures/bmp.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace pictures {

namespace {

// BITMAPFILEHEADER: every field little-endian at a fixed offset.
constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::size_t kPixelOffsetField = 10;
constexpr std::size_t kInfoSizeField = 14;

// BITMAPCOREHEADER (OS/2, 12 bytes): 16-bit fields.
constexpr std::uint32_t kCoreHeaderBytes = 12;
constexpr std::size_t kCoreWidthField = 18;
constexpr std::size_t kCoreHeightField = 20;
constexpr std::size_t kCorePlanesField = 22;
constexpr std::size_t kCoreBitsField = 24;

// BITMAPINFOHEADER and its longer forms (52, 56, 108, 124 bytes) begin alike.
constexpr std::uint32_t kInfoHeaderBytes = 40;
constexpr std::size_t kWidthField = 18;
constexpr std::size_t kHeightField = 22;
constexpr std::size_t kPlanesField = 26;
constexpr std::size_t kBitsField = 28;
constexpr std::size_t kCompressionField = 30;
constexpr std::size_t kImageSizeField = 34;
constexpr std::size_t kResolutionXField = 38;
constexpr std::size_t kResolutionYField = 42;
constexpr std::size_t kColoursUsedField = 46;
constexpr std::size_t kColoursImportantField = 50;

constexpr std::uint32_t kUncompressed = 0;  // BI_RGB
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitfields = 3;
// With a 40-byte header, BI_BITFIELDS puts its three masks after it.
constexpr std::size_t kBitfieldMasksBytes = 12;

// RLE escapes: a run of length 0 followed by one of these.
constexpr std::uint8_t kEndOfLine = 0;
constexpr std::uint8_t kEndOfBitmap = 1;
constexpr std::uint8_t kDelta = 2;

constexpr std::uint32_t kWrittenColourTableOffset = kFileHeaderBytes + kInfoHeaderBytes;
constexpr std::uint32_t kWrittenPixelOffset = kWrittenColourTableOffset + 4 * kMaxColours;
constexpr std::uint32_t kPixelsPerMetre = 2835;  // 72 dots an inch

struct BmpHeader {
  std::uint32_t pixel_offset = 0;
  std::uint32_t info_size = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;  // negative: the top row first
  std::uint32_t planes = 0;
  std::uint32_t bits = 0;
  std::uint32_t compression = kUncompressed;
  std::uint32_t colours_used = 0;  // 0: 2^bits
};

std::uint32_t Le16(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::uint32_t>(bytes[offset] | bytes[offset + 1] << 8);
}

std::uint32_t Le32(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::uint32_t>(bytes[offset]) |
         static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[offset + 2]) << 16 |
         static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

bool IsKnownInfoSize(std::uint32_t size) {
  return size == kCoreHeaderBytes || size == kInfoHeaderBytes || size == 52 || size == 56 ||
         size == 108 || size == 124;
}

bool IsOs2(const BmpHeader& header) {
  return header.info_size == kCoreHeaderBytes;
}
bool IsRle(const BmpHeader& header) {
  return header.compression == kRle8 || header.compression == kRle4;
}

// The header fields; the caller has checked that the bytes hold them.
BmpHeader ParseHeader(std::span<const std::uint8_t> bytes) {
  BmpHeader header;
  header.pixel_offset = Le32(bytes, kPixelOffsetField);
  header.info_size = Le32(bytes, kInfoSizeField);
  if (IsOs2(header)) {
    header.width = Le16(bytes, kCoreWidthField);
    header.height = Le16(bytes, kCoreHeightField);
    header.planes = Le16(bytes, kCorePlanesField);
    header.bits = Le16(bytes, kCoreBitsField);
    return header;
  }
  header.width = static_cast<std::int32_t>(Le32(bytes, kWidthField));
  header.height = static_cast<std::int32_t>(Le32(bytes, kHeightField));
  header.planes = Le16(bytes, kPlanesField);
  header.bits = Le16(bytes, kBitsField);
  header.compression = Le32(bytes, kCompressionField);
  header.colours_used = Le32(bytes, kColoursUsedField);
  return header;
}

std::string FormRefusal(const BmpHeader& header) {
  if (header.planes != 1) {
    return "it has " + std::to_string(header.planes) + " colour planes, not 1";
  }
  if (header.bits != 1 && header.bits != 4 && header.bits != 8) {
    return "it has " + std::to_string(header.bits) +
           " bits a pixel; save it with a palette (indexed mode) of 1, 4 or 8 bits";
  }
  const std::uint32_t method = header.compression;
  if (method == kRle8 && header.bits != 8)
    return "it is RLE8 at " + std::to_string(header.bits) + " bits a pixel";
  if (method == kRle4 && header.bits != 4)
    return "it is RLE4 at " + std::to_string(header.bits) + " bits a pixel";
  if (method != kUncompressed && method != kBitfields && !IsRle(header)) {
    return "it is compressed by method " + std::to_string(method) +
           "; only uncompressed, RLE8 and RLE4 files are read";
  }
  if (IsRle(header) && header.height < 0) {
    return "it is stored top row first with RLE compression, which the format does not allow";
  }
  return SizeRefusal(header.width, header.height < 0 ? -header.height : header.height);
}

struct ColourTable {
  std::uint64_t offset = 0;
  std::uint32_t count = 0;
  std::uint32_t entry_bytes = 4;  // blue, green, red, reserved; OS/2: no reserved byte
};

// Where the table stands and how many entries it has: the header's count
// (0 meaning 2^bits), which must end before the pixels begin.
std::optional<ColourTable> FindColourTable(const BmpHeader& header, std::string& reason) {
  ColourTable table;
  table.offset = kFileHeaderBytes + std::uint64_t{header.info_size};
  if (header.info_size == kInfoHeaderBytes && header.compression == kBitfields) {
    table.offset += kBitfieldMasksBytes;
  }
  const std::uint32_t full = 1u << header.bits;
  table.entry_bytes = IsOs2(header) ? 3 : 4;
  table.count = header.colours_used == 0 ? full : header.colours_used;
  if (table.count > full) {
    reason = "its colour table claims " + std::to_string(header.colours_used) + " colours for " +
             std::to_string(header.bits) + " bits a pixel";
    return std::nullopt;
  }
  if (header.pixel_offset < table.offset) {
    reason = "its pixels begin inside its headers";
    return std::nullopt;
  }
  const std::uint64_t room = (header.pixel_offset - table.offset) / table.entry_bytes;
  // The OS/2 header has no count: the table fills the room before the pixels.
  if (IsOs2(header) && room < table.count) table.count = static_cast<std::uint32_t>(room);
  if (room < table.count) {
    reason = "its pixels begin inside its headers";
    return std::nullopt;
  }
  return table;
}

std::vector<Colour> ReadColours(std::span<const std::uint8_t> bytes, const ColourTable& table) {
  std::vector<Colour> colours(table.count);
  for (std::uint32_t i = 0; i < table.count; ++i) {
    // The table was checked, in 64 bits, to end before the pixels.
    const auto at = static_cast<std::size_t>(table.offset + std::uint64_t{i} * table.entry_bytes);
    colours[i] = {bytes[at + 2], bytes[at + 1], bytes[at]};
  }
  return colours;
}

// The index of pixel x in a row of packed pixels, the leftmost in the high bits.
std::uint8_t PackedIndex(std::span<const std::uint8_t> row, std::uint64_t x, std::uint32_t bits) {
  const std::uint64_t bit = x * bits;
  const std::uint32_t shift = 8 - bits - static_cast<std::uint32_t>(bit % 8);
  // x is within the row, whose bytes the caller has checked to be there.
  return static_cast<std::uint8_t>((row[static_cast<std::size_t>(bit / 8)] >> shift) &
                                   ((1u << bits) - 1));
}

// The pixels of one file row, unpacked to one index a byte.
void UnpackRow(std::span<const std::uint8_t> packed, std::uint32_t bits,
               std::span<std::uint8_t> row) {
  for (std::size_t x = 0; x < row.size(); ++x) row[x] = PackedIndex(packed, x, bits);
}

std::string DecodeUncompressed(std::span<const std::uint8_t> bytes, const BmpHeader& header,
                               const RowsHeader& size, const RowSink& sink) {
  const auto width = static_cast<std::uint64_t>(size.width);
  const std::uint64_t row_bytes = (width * header.bits + 7) / 8;
  const std::uint64_t stride = (width * header.bits + 31) / 32 * 4;
  // The last row needs no padding after it.
  const std::uint64_t needed = stride * static_cast<std::uint64_t>(size.height - 1) + row_bytes;
  if (header.pixel_offset > bytes.size() || bytes.size() - header.pixel_offset < needed) {
    return "its pixel data is shorter than its headers say";
  }
  const bool top_down = header.height < 0;
  std::vector<std::uint8_t> row(static_cast<std::size_t>(size.width));
  for (int file_row = 0; file_row < size.height; ++file_row) {
    const int y = top_down ? file_row : size.height - 1 - file_row;
    if (!sink.wants(y)) continue;
    // Checked above, in 64 bits, to lie within the bytes.
    const auto packed =
        bytes.subspan(static_cast<std::size_t>(header.pixel_offset +
                                               stride * static_cast<std::uint64_t>(file_row)),
                      static_cast<std::size_t>(row_bytes));
    UnpackRow(packed, header.bits, row);
    sink.row(y, row);
  }
  return {};
}

// The RLE decoder's place and the one row it fills. Runs, deltas and ends of
// line only ever move on, to the right or up the picture, so a row is whole
// once the pen leaves it; the rows it skips keep index 0.
struct RlePen {
  const RowsHeader& size;
  const RowSink& sink;
  std::vector<std::uint8_t> row;
  std::int64_t x = 0;
  std::int64_t file_row = 0;  // the bottom row is row 0
  bool wanted = false;        // whether the sink wants the pen's row
  bool dirty = false;         // whether the row holds a pixel that is not 0
};

// The row counted from the top of file row `file_row` (inside the picture).
int TopRow(const RowsHeader& size, std::int64_t file_row) {
  return size.height - 1 - static_cast<int>(file_row);
}

RlePen StartRlePen(const RowsHeader& size, const RowSink& sink) {
  RlePen pen{size, sink, std::vector<std::uint8_t>(static_cast<std::size_t>(size.width), 0)};
  pen.wanted = sink.wants(TopRow(size, 0));
  return pen;
}

// Sets the pixel at the pen and moves it right; pixels outside the picture
// are dropped.
void PutRlePixel(RlePen& pen, std::uint8_t index) {
  if (pen.wanted && pen.x < pen.size.width && pen.file_row < pen.size.height) {
    pen.row[static_cast<std::size_t>(pen.x)] = index;
    pen.dirty = true;
  }
  ++pen.x;
}

// Moves the pen up `rows` rows, its column kept, handing on each row it
// leaves that is wanted: its own as filled, those it skips blank.
void LeaveRleRows(RlePen& pen, std::int64_t rows) {
  const std::int64_t next = pen.file_row + rows;
  for (; pen.file_row < std::min<std::int64_t>(next, pen.size.height); ++pen.file_row) {
    if (pen.wanted) pen.sink.row(TopRow(pen.size, pen.file_row), pen.row);
    if (pen.dirty) std::fill(pen.row.begin(), pen.row.end(), std::uint8_t{0});
    pen.dirty = false;
    pen.wanted =
        pen.file_row + 1 < pen.size.height && pen.sink.wants(TopRow(pen.size, pen.file_row + 1));
  }
  pen.file_row = std::max(pen.file_row, next);
}

// Pixel i of a run or literal: RLE8 one byte each, RLE4 the high nibble first.
std::uint8_t RleIndex(std::span<const std::uint8_t> data, std::uint32_t i, std::uint32_t bits) {
  if (bits == 8) return data[i];
  const std::uint8_t byte = data[i / 2];
  return static_cast<std::uint8_t>(i % 2 == 0 ? byte >> 4 : byte & 0x0F);
}

std::string DecodeRle(std::span<const std::uint8_t> bytes, const BmpHeader& header,
                      const RowsHeader& size, const RowSink& sink) {
  constexpr std::string_view kEndless = "its RLE data ends before its end-of-bitmap mark";
  if (header.pixel_offset > bytes.size()) return "its pixel data is shorter than its headers say";
  const auto data = bytes.subspan(header.pixel_offset);
  std::size_t pos = 0;
  RlePen pen = StartRlePen(size, sink);
  while (true) {
    if (data.size() - pos < 2) return std::string(kEndless);
    const std::uint8_t count = data[pos];
    const std::uint8_t value = data[pos + 1];
    pos += 2;
    if (count > 0) {
      const std::array<std::uint8_t, 1> run = {value};
      for (std::uint32_t i = 0; i < count; ++i)
        PutRlePixel(pen, header.bits == 8 ? value : RleIndex(run, i % 2, header.bits));
      continue;
    }
    if (value == kEndOfBitmap) {
      LeaveRleRows(pen, size.height);  // the pen's row and all above it
      return {};
    }
    if (value == kEndOfLine) {
      LeaveRleRows(pen, 1);
      pen.x = 0;
      continue;
    }
    if (value == kDelta) {
      if (data.size() - pos < 2) return std::string(kEndless);
      LeaveRleRows(pen, data[pos + 1]);
      pen.x += data[pos];
      pos += 2;
      continue;
    }
    // An absolute run of `value` pixels, padded to a whole 16-bit word.
    const std::size_t literal_bytes = header.bits == 8 ? value : (value + 1u) / 2;
    const std::size_t padded = literal_bytes + literal_bytes % 2;
    if (data.size() - pos < padded) return std::string(kEndless);
    const auto literal = data.subspan(pos, literal_bytes);
    for (std::uint32_t i = 0; i < value; ++i) PutRlePixel(pen, RleIndex(literal, i, header.bits));
    pos += padded;
  }
}

// The headers and the colour table, every claim checked against the bytes.
struct BmpLayout {
  BmpHeader header;
  ColourTable table;
};

faults::Result<BmpLayout> ReadLayout(std::span<const std::uint8_t> bytes) {
  if (!LooksLikeBmp(bytes)) return faults::ContentFault("it does not begin with \"BM\"");
  if (bytes.size() < kFileHeaderBytes + 4)
    return faults::ContentFault("it ends inside its headers");
  const std::uint32_t info_size = Le32(bytes, kInfoSizeField);
  if (!IsKnownInfoSize(info_size)) {
    return faults::ContentFault("its info header has " + std::to_string(info_size) +
                                " bytes, which no known kind of BMP has");
  }
  if (bytes.size() < kFileHeaderBytes + info_size) {
    return faults::ContentFault("it ends inside its headers");
  }
  BmpLayout layout;
  layout.header = ParseHeader(bytes);
  if (std::string reason = FormRefusal(layout.header); !reason.empty()) {
    return faults::ContentFault(std::move(reason));
  }
  std::string reason;
  const std::optional<ColourTable> table = FindColourTable(layout.header, reason);
  if (!table) return faults::ContentFault(std::move(reason));
  if (table->offset + std::uint64_t{table->count} * table->entry_bytes > bytes.size()) {
    return faults::ContentFault("it ends inside its colour table");
  }
  layout.table = *table;
  return layout;
}

RowsHeader SizeOf(const BmpHeader& header) {
  RowsHeader size;
  size.width = static_cast<int>(header.width);
  size.height = static_cast<int>(header.height < 0 ? -header.height : header.height);
  size.indexed = true;
  return size;
}

std::string DecodeRows(std::span<const std::uint8_t> bytes, const BmpHeader& header,
                       const RowsHeader& size, const RowSink& sink) {
  return IsRle(header) ? DecodeRle(bytes, header, size, sink)
                       : DecodeUncompressed(bytes, header, size, sink);
}

void PutLe16(std::vector<std::uint8_t>& out, std::size_t offset, std::uint32_t value) {
  out[offset] = static_cast<std::uint8_t>(value);
  out[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

void PutLe32(std::vector<std::uint8_t>& out, std::size_t offset, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) out[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

bool LooksLikeBmp(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

PictureRead ReadBmp(std::span<const std::uint8_t> bytes) {
  faults::Result<BmpLayout> layout = ReadLayout(bytes);
  if (!layout.ok()) return faults::PassOn(std::move(layout));
  const RowsHeader size = SizeOf(layout.value.header);
  PictureRead read;
  read.value = MakeIndexedImage(size.width, size.height);
  read.value.colours = ReadColours(bytes, layout.value.table);
  RowSink sink;
  sink.wants = [](int) { return true; };
  sink.row = [&read](int y, std::span<const std::uint8_t> row) {
    std::copy(row.begin(), row.end(),
              read.value.indices.begin() + static_cast<std::ptrdiff_t>(y) * read.value.width);
  };
  if (std::string reason = DecodeRows(bytes, layout.value.header, size, sink); !reason.empty()) {
    return Refused(std::move(reason));
  }
  return read;
}

faults::Result<RowsHeader> ReadBmpRows(std::span<const std::uint8_t> bytes, const RowSink& sink) {
  faults::Result<BmpLayout> layout = ReadLayout(bytes);
  if (!layout.ok()) return faults::PassOn(std::move(layout));
  const RowsHeader size = SizeOf(layout.value.header);
  if (std::string reason = sink.header(size); !reason.empty()) {
    return faults::ContentFault(std::move(reason));
  }
  if (std::string reason = DecodeRows(bytes, layout.value.header, size, sink); !reason.empty()) {
    return faults::ContentFault(std::move(reason));
  }
  return size;
}

std::vector<std::uint8_t> BmpBytes(const IndexedImage& image) {
  const auto width = static_cast<std::uint32_t>(image.width);
  const auto height = static_cast<std::uint32_t>(image.height);
  const std::uint32_t stride = (width + 3) / 4 * 4;
  const std::uint32_t pixel_bytes = stride * height;
  std::vector<std::uint8_t> out(kWrittenPixelOffset + std::size_t{pixel_bytes}, 0);
  out[0] = 'B';
  out[1] = 'M';
  PutLe32(out, 2, static_cast<std::uint32_t>(out.size()));
  PutLe32(out, kPixelOffsetField, kWrittenPixelOffset);
  PutLe32(out, kInfoSizeField, kInfoHeaderBytes);
  PutLe32(out, kWidthField, width);
  PutLe32(out, kHeightField, height);
  PutLe16(out, kPlanesField, 1);
  PutLe16(out, kBitsField, 8);
  PutLe32(out, kCompressionField, kUncompressed);
  PutLe32(out, kImageSizeField, pixel_bytes);
  PutLe32(out, kResolutionXField, kPixelsPerMetre);
  PutLe32(out, kResolutionYField, kPixelsPerMetre);
  PutLe32(out, kColoursUsedField, kMaxColours);
  PutLe32(out, kColoursImportantField, 0);
  const std::vector<Colour> colours = FullColourTable(image);
  for (std::size_t i = 0; i < kMaxColours; ++i) {
    const std::size_t at = kWrittenColourTableOffset + 4 * i;
    out[at] = colours[i].blue;
    out[at + 1] = colours[i].green;
    out[at + 2] = colours[i].red;
  }
  for (std::uint32_t file_row = 0; file_row < height; ++file_row) {
    const std::uint32_t y = height - 1 - file_row;
    const auto from = image.indices.begin() + static_cast<std::ptrdiff_t>(std::size_t{y} * width);
    std::copy(from, from + width,
              out.begin() + kWrittenPixelOffset + std::size_t{file_row} * stride);
  }
  return out;
}

}  // namespace pictures
