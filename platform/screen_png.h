// The machine's 320 x 200 screen as the bytes of a PNG file: the
// framebuffer's own indices, with the colours the DAC shows as the picture's
// palette. A script's shot and the window's screenshot key both write it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/devices.h"

namespace pc {

// The PNG file's bytes; empty only when they could not be made (out of
// memory).
std::vector<std::uint8_t> ScreenPngBytes(const Machine& machine);

}  // namespace pc
