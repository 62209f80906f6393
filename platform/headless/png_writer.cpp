// The screen shot, written whole or not at all.
#include "platform/file_write.h"
#include "platform/headless/headless.h"
#include "platform/screen_png.h"

namespace headless {

bool WriteScreenPng(const std::string& path) {
  const std::vector<std::uint8_t> bytes = pc::ScreenPngBytes(pc::TheMachine());
  return !bytes.empty() && pc::WriteFileAtomically(path, bytes) == 0;
}

}  // namespace headless
