#include "font_imports/gzip.h"

#include <zlib.h>

#include <array>
#include <limits>

namespace font_imports {

namespace {

// zlib's stream, ended when it goes out of scope.
struct Inflater {
  z_stream stream{};
  bool started = false;
  Inflater() { started = inflateInit2(&stream, 15 + 16) == Z_OK; }  // 16: a gzip header
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;
  ~Inflater() {
    if (started) inflateEnd(&stream);
  }
};

Unpacked UnpackFault(std::string reason) {
  return faults::ContentFault(std::move(reason));
}

}  // namespace

bool LooksLikeGzip(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 2 && bytes[0] == 0x1F && bytes[1] == 0x8B;
}

Unpacked Gunzip(std::span<const std::uint8_t> packed, std::size_t max_bytes) {
  if (packed.size() > std::numeric_limits<uInt>::max()) return UnpackFault("it is too large");
  Inflater inflater;
  if (!inflater.started) return UnpackFault("zlib could not start");
  z_stream& stream = inflater.stream;
  // zlib does not write through next_in.
  stream.next_in = const_cast<Bytef*>(packed.data());
  stream.avail_in = static_cast<uInt>(packed.size());
  Unpacked unpacked;
  std::array<Bytef, 65536> chunk{};
  for (;;) {
    stream.next_out = chunk.data();
    stream.avail_out = static_cast<uInt>(chunk.size());
    const int status = inflate(&stream, Z_NO_FLUSH);
    if (status == Z_BUF_ERROR) return UnpackFault("its gzip data ends before its end");
    if (status != Z_OK && status != Z_STREAM_END) {
      return UnpackFault("its gzip data is damaged");
    }
    const std::size_t produced = chunk.size() - stream.avail_out;
    if (unpacked.value.size() + produced > max_bytes) {
      return UnpackFault("it unpacks to more than " + std::to_string(max_bytes) + " bytes");
    }
    unpacked.value.insert(unpacked.value.end(), chunk.begin(),
                          chunk.begin() + static_cast<std::ptrdiff_t>(produced));
    if (status == Z_STREAM_END) {
      // As gzip reads them: the members one after the other, and nothing
      // after the last.
      if (stream.avail_in == 0) return unpacked;
      const std::span<const std::uint8_t> rest = packed.last(stream.avail_in);
      if (!LooksLikeGzip(rest)) {
        return UnpackFault("its gzip data is followed by " + std::to_string(rest.size()) +
                           " bytes that are not gzip data");
      }
      if (inflateReset(&stream) != Z_OK) return UnpackFault("zlib could not go on");
      continue;
    }
    if (stream.avail_in == 0 && stream.avail_out != 0) {
      return UnpackFault("its gzip data ends before its end");
    }
  }
}

}  // namespace font_imports
