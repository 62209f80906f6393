// Reading a fuzz input as a stream of small values; past its end every value
// is 0 and every run of bytes empty, so any input is a whole program of
// operations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace fuzz {

struct ByteStream {
  std::span<const std::uint8_t> bytes;
  std::size_t position = 0;
};

inline bool AtEnd(const ByteStream& stream) {
  return stream.position >= stream.bytes.size();
}

inline std::uint8_t Take8(ByteStream& stream) {
  return AtEnd(stream) ? 0 : stream.bytes[stream.position++];
}

// Low byte first.
inline std::uint16_t Take16(ByteStream& stream) {
  const std::uint8_t low = Take8(stream);
  return static_cast<std::uint16_t>(low | Take8(stream) << 8);
}

// Up to count bytes: fewer at the end of the input.
inline std::span<const std::uint8_t> TakeBytes(ByteStream& stream, std::size_t count) {
  const std::size_t have = stream.bytes.size() - stream.position;  // position <= size
  const std::size_t taken = count < have ? count : have;
  const auto run = stream.bytes.subspan(stream.position, taken);
  stream.position += taken;
  return run;
}

}  // namespace fuzz
