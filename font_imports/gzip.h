// gzip-packed fonts (.psf.gz, .pcf.gz): recognised by their first bytes and
// unpacked through zlib.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "faults/fault.h"

namespace font_imports {

bool LooksLikeGzip(std::span<const std::uint8_t> bytes);

using Unpacked = faults::Result<std::vector<std::uint8_t>>;

// The unpacked bytes of a gzip file as gzip -d gives them: every member,
// one after the other. Refused when the data is damaged or cut short, when
// bytes that are not a member follow the last one, or when the members
// together unpack to more than max_bytes.
Unpacked Gunzip(std::span<const std::uint8_t> packed, std::size_t max_bytes);

}  // namespace font_imports
