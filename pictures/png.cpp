// libpng reports a fault by longjmp back to the setjmp of the call that met
// it. So every call into libpng runs in a function whose own frame holds
// nothing with a destructor, and the buffers it fills belong to its caller.
#include "pictures/png.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <string>

namespace pictures {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kMaxChunkBytes = std::size_t{8} << 20;
constexpr int kCompressionLevel = 1;

// ---- Writing ------------------------------------------------------------------

void AppendToBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  try {
    out->insert(out->end(), data, data + length);
  } catch (const std::bad_alloc&) {
    png_error(png, "out of memory");
  }
}

void FlushNothing(png_structp /*png*/) {}

// The palette that covers every index used: the colour table, padded with
// black up to the highest index.
std::vector<png_color> PaletteEntries(const IndexedImage& image) {
  std::size_t count = std::min(image.colours.size(), kMaxColours);
  for (std::uint8_t index : image.indices) count = std::max<std::size_t>(count, index + 1u);
  if (image.transparent) count = std::max<std::size_t>(count, *image.transparent + 1u);
  count = std::max<std::size_t>(count, 1);
  std::vector<png_color> entries(count, png_color{0, 0, 0});
  for (std::size_t i = 0; i < std::min(count, image.colours.size()); ++i) {
    entries[i] = {image.colours[i].red, image.colours[i].green, image.colours[i].blue};
  }
  return entries;
}

// tRNS: every entry up to the transparent one opaque, that one clear.
std::vector<png_byte> TransparencyEntries(const IndexedImage& image) {
  if (!image.transparent) return {};
  std::vector<png_byte> alpha(*image.transparent + 1u, 255);
  alpha.back() = 0;
  return alpha;
}

struct PngParts {
  std::vector<png_color> palette;
  std::vector<png_byte> alpha;
  std::vector<png_bytep> rows;
};

// A failed write is told by its empty result; libpng's own lines stay off
// the terminal.
void StopQuietly(png_structp png, png_const_charp /*message*/) {
  png_longjmp(png, 1);
}

void IgnoreWriteWarning(png_structp /*png*/, png_const_charp /*message*/) {}

bool WritePng(const IndexedImage& image, PngParts& parts, std::vector<std::uint8_t>& out) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, StopQuietly, IgnoreWriteWarning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, AppendToBytes, FlushNothing);
  // Palette pictures gain nothing from row filters, and the flat areas of a
  // font's pictures pack nearly as small at zlib's fastest level: the writer
  // stays quick, which a command that writes one picture and ends needs.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, kCompressionLevel);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, parts.palette.data(), static_cast<int>(parts.palette.size()));
  if (!parts.alpha.empty()) {
    png_set_tRNS(png, info, parts.alpha.data(), static_cast<int>(parts.alpha.size()), nullptr);
  }
  png_write_info(png, info);
  png_write_image(png, parts.rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// ---- Reading ------------------------------------------------------------------

struct ReadState {
  std::span<const std::uint8_t> bytes;
  std::size_t offset = 0;
  std::array<char, 160> message{};  // libpng's reason for the last error
};

void TakeBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* state = static_cast<ReadState*>(png_get_io_ptr(png));
  if (length > state->bytes.size() - state->offset) png_error(png, "the file ends inside its data");
  std::memcpy(data, state->bytes.data() + state->offset, length);
  state->offset += length;
}

void KeepError(png_structp png, png_const_charp message) {
  auto* state = static_cast<ReadState*>(png_get_error_ptr(png));
  std::strncpy(state->message.data(), message, state->message.size() - 1);
  png_longjmp(png, 1);
}

void IgnoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

struct PngHeader {
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  int bit_depth = 0;
  int colour_type = 0;
};

// libpng's reader with its structures, freed when it goes out of scope.
struct PngReader {
  explicit PngReader(ReadState& state)
      : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, KeepError, IgnoreWarning)),
        info(png != nullptr ? png_create_info_struct(png) : nullptr) {}
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;
  ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }
  png_structp png;
  png_infop info;
};

bool ReadHeader(PngReader& reader, ReadState& state, PngHeader& header) {
  png_structp png = reader.png;
  png_infop info = reader.info;
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, &state, TakeBytes);
  png_set_user_limits(png, kMaxSide, kMaxSide);
  png_set_chunk_malloc_max(png, kMaxChunkBytes);
  // Only the pixels and the palette are read: text, profiles and every other
  // ancillary chunk are skipped unread (their CRC aside), so a file of many
  // compressed text chunks costs no more than its bytes.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_read_info(png, info);
  header.width = png_get_image_width(png, info);
  header.height = png_get_image_height(png, info);
  header.bit_depth = png_get_bit_depth(png, info);
  header.colour_type = png_get_color_type(png, info);
  return true;
}

// The first palette entry that tRNS makes wholly see-through; -1 for none.
int ClearEntry(png_structp png, png_infop info, const PngHeader& header) {
  png_bytep alpha = nullptr;
  int count = 0;
  if (header.colour_type != PNG_COLOR_TYPE_PALETTE ||
      png_get_tRNS(png, info, &alpha, &count, nullptr) == 0 || alpha == nullptr) {
    return -1;
  }
  for (int i = 0; i < count; ++i) {
    if (alpha[i] == 0) return i;
  }
  return -1;
}

// Reads the palette (if any) and the pixels, one byte an index, into rows
// that the caller made.
bool ReadPixels(PngReader& reader, const PngHeader& header, std::span<png_bytep> rows,
                png_colorp& palette, int& palette_size, int& transparent) {
  png_structp png = reader.png;
  png_infop info = reader.info;
  if (setjmp(png_jmpbuf(png))) return false;
  if (header.bit_depth < 8) png_set_packing(png);  // the value itself, one byte each
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != header.width) png_error(png, "unexpected row size");
  palette_size = 0;
  if (png_get_PLTE(png, info, &palette, &palette_size) == 0) palette_size = 0;
  transparent = ClearEntry(png, info, header);
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  return true;
}

std::string KindRefusal(const PngHeader& header) {
  const std::string bits = std::to_string(header.bit_depth);
  switch (header.colour_type) {
    case PNG_COLOR_TYPE_PALETTE:
      return {};
    case PNG_COLOR_TYPE_GRAY:
      if (header.bit_depth <= 8) return {};
      return "it is a greyscale picture of " + bits +
             " bits a pixel; save it with a palette (indexed mode)";
    case PNG_COLOR_TYPE_RGB:
      return "it is a true-colour picture; save it with a palette (indexed mode)";
    case PNG_COLOR_TYPE_RGB_ALPHA:
      return "it is a true-colour picture with an alpha channel; save it with a palette "
             "(indexed mode)";
    case PNG_COLOR_TYPE_GRAY_ALPHA:
      return "it is a greyscale picture with an alpha channel; save it with a palette "
             "(indexed mode)";
    default:
      return "its colour type " + std::to_string(header.colour_type) + " is unknown";
  }
}

std::vector<Colour> GreyRamp(int bit_depth) {
  const int levels = 1 << bit_depth;
  std::vector<Colour> ramp(static_cast<std::size_t>(levels));
  for (int i = 0; i < levels; ++i) {
    const auto grey = static_cast<std::uint8_t>(i * 255 / (levels - 1));
    ramp[static_cast<std::size_t>(i)] = {grey, grey, grey};
  }
  return ramp;
}

std::string LibpngRefusal(const ReadState& state) {
  return "it is a damaged PNG (" + std::string(state.message.data()) + ")";
}

// Why the header cannot be read, the start of both readers: libpng could not
// start, or the header is damaged; empty when `header` holds it.
std::string HeaderRefusal(PngReader& reader, ReadState& state, PngHeader& header) {
  if (reader.png == nullptr || reader.info == nullptr) return "out of memory";
  if (!ReadHeader(reader, state, header)) return LibpngRefusal(state);
  return {};
}

// ---- Reading row by row ----------------------------------------------------------------

bool IsIndexed(const PngHeader& header) {
  return header.colour_type == PNG_COLOR_TYPE_PALETTE ||
         (header.colour_type == PNG_COLOR_TYPE_GRAY && header.bit_depth <= 8);
}

// Asks libpng for the rows in the form IsIndexed tells, and tells whether the
// picture is interlaced and its first clear palette entry.
bool SetRowForm(PngReader& reader, const PngHeader& header, int& passes, int& transparent) {
  png_structp png = reader.png;
  png_infop info = reader.info;
  if (setjmp(png_jmpbuf(png))) return false;
  if (IsIndexed(header)) {
    if (header.bit_depth < 8) png_set_packing(png);
    transparent = ClearEntry(png, info, header);
  } else {
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  }
  passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const std::size_t pixel_bytes = IsIndexed(header) ? 1 : 4;
  if (png_get_rowbytes(png, info) != header.width * pixel_bytes) {
    png_error(png, "unexpected row size");
  }
  return true;
}

// Each row of a picture that is not interlaced, read into `scratch` and handed
// on when it is wanted.
bool ReadRowsInOrder(PngReader& reader, const PngHeader& header, const RowSink& sink,
                     std::span<png_byte> scratch) {
  png_structp png = reader.png;
  if (setjmp(png_jmpbuf(png))) return false;
  for (png_uint_32 y = 0; y < header.height; ++y) {
    png_read_row(png, scratch.data(), nullptr);
    const int row = static_cast<int>(y);
    if (sink.wants(row)) sink.row(row, scratch);
  }
  png_read_end(png, nullptr);
  return true;
}

// Every pass of an interlaced picture: each wanted row into its own buffer,
// the others into `scratch`.
bool ReadPasses(PngReader& reader, const PngHeader& header, int passes,
                std::span<png_bytep> row_buffers, std::span<png_byte> scratch) {
  png_structp png = reader.png;
  if (setjmp(png_jmpbuf(png))) return false;
  for (int pass = 0; pass < passes; ++pass) {
    for (png_uint_32 y = 0; y < header.height; ++y) {
      png_read_row(png, row_buffers[y] != nullptr ? row_buffers[y] : scratch.data(), nullptr);
    }
  }
  png_read_end(png, nullptr);
  return true;
}

}  // namespace

bool LooksLikePng(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= kSignature.size() &&
         std::equal(kSignature.begin(), kSignature.end(), bytes.begin());
}

std::vector<std::uint8_t> PngBytes(const IndexedImage& image) {
  PngParts parts{PaletteEntries(image), TransparencyEntries(image), {}};
  parts.rows.reserve(static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    // libpng takes the rows as writable but only reads them.
    parts.rows.push_back(const_cast<png_bytep>(image.indices.data()) +
                         static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width));
  }
  std::vector<std::uint8_t> out;
  if (!WritePng(image, parts, out)) return {};
  return out;
}

PictureRead ReadPng(std::span<const std::uint8_t> bytes) {
  if (!LooksLikePng(bytes)) return Refused("it is not a PNG file");
  ReadState state{bytes};
  PngReader reader(state);
  PngHeader header;
  if (std::string reason = HeaderRefusal(reader, state, header); !reason.empty()) {
    return Refused(reason);
  }
  if (std::string reason = KindRefusal(header); !reason.empty()) return Refused(reason);
  if (std::string reason = SizeRefusal(header.width, header.height); !reason.empty()) {
    return Refused(reason);
  }
  PictureRead read;
  read.value = MakeIndexedImage(static_cast<int>(header.width), static_cast<int>(header.height));
  std::vector<png_bytep> rows(header.height);
  for (png_uint_32 y = 0; y < header.height; ++y) {
    rows[y] = read.value.indices.data() + static_cast<std::size_t>(y) * header.width;
  }
  png_colorp palette = nullptr;
  int palette_size = 0;
  int transparent = -1;
  if (!ReadPixels(reader, header, rows, palette, palette_size, transparent)) {
    return Refused(LibpngRefusal(state));
  }
  if (transparent >= 0) read.value.transparent = static_cast<std::uint8_t>(transparent);
  if (header.colour_type == PNG_COLOR_TYPE_GRAY) {
    read.value.colours = GreyRamp(header.bit_depth);
  } else {
    for (int i = 0; i < std::min<int>(palette_size, kMaxColours); ++i) {
      read.value.colours.push_back({palette[i].red, palette[i].green, palette[i].blue});
    }
  }
  return read;
}

faults::Result<RowsHeader> ReadPngRows(std::span<const std::uint8_t> bytes, const RowSink& sink) {
  const auto refused = [](std::string text) { return faults::ContentFault(std::move(text)); };
  if (!LooksLikePng(bytes)) return refused("it is not a PNG file");
  ReadState state{bytes};
  PngReader reader(state);
  PngHeader header;
  if (std::string reason = HeaderRefusal(reader, state, header); !reason.empty()) {
    return refused(reason);
  }
  if (std::string reason = SizeRefusal(header.width, header.height); !reason.empty()) {
    return refused(reason);
  }
  int passes = 1;
  int transparent = -1;
  if (!SetRowForm(reader, header, passes, transparent)) return refused(LibpngRefusal(state));
  faults::Result<RowsHeader> told;
  told.value = {static_cast<int>(header.width), static_cast<int>(header.height), IsIndexed(header),
                passes > 1, std::nullopt};
  if (transparent >= 0) told.value.transparent = static_cast<std::uint8_t>(transparent);
  if (std::string reason = sink.header(told.value); !reason.empty()) return refused(reason);
  const std::size_t row_bytes = header.width * (told.value.indexed ? 1u : 4u);
  std::vector<png_byte> scratch(row_bytes);
  if (passes == 1) {
    if (!ReadRowsInOrder(reader, header, sink, scratch)) return refused(LibpngRefusal(state));
    return told;
  }
  std::vector<std::vector<png_byte>> kept(header.height);
  std::vector<png_bytep> row_buffers(header.height, nullptr);
  std::size_t kept_bytes = 0;
  for (png_uint_32 y = 0; y < header.height; ++y) {
    if (!sink.wants(static_cast<int>(y))) continue;
    kept_bytes += row_bytes;
    if (kept_bytes > kMaxInterlacedRowBytes) {
      return refused("it is interlaced, and the rows wanted of it take more than " +
                     std::to_string(kMaxInterlacedRowBytes >> 20) +
                     " MiB; save it without interlacing");
    }
    kept[y].resize(row_bytes);
    row_buffers[y] = kept[y].data();
  }
  if (!ReadPasses(reader, header, passes, row_buffers, scratch))
    return refused(LibpngRefusal(state));
  for (png_uint_32 y = 0; y < header.height; ++y) {
    if (row_buffers[y] != nullptr) sink.row(static_cast<int>(y), kept[y]);
  }
  return told;
}

}  // namespace pictures
