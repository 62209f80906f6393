// The screen shot: the framebuffer's own indices, with the colours the DAC
// shows as the picture's palette.
#include <algorithm>

#include "pictures/png.h"
#include "platform/devices.h"
#include "platform/file_write.h"
#include "platform/headless/headless.h"

namespace headless {

bool WriteScreenPng(const std::string& path) {
  const auto& machine = pc::TheMachine();
  pictures::IndexedImage screen = pictures::MakeIndexedImage(pc::kScreenWidth, pc::kScreenHeight);
  std::copy(machine.video.begin(), machine.video.end(), screen.indices.begin());
  for (int index = 0; index < 256; ++index) {
    const auto shown = pc::ShownColour(machine.dac, static_cast<std::uint8_t>(index));
    screen.colours.push_back({shown[0], shown[1], shown[2]});
  }
  const std::vector<std::uint8_t> bytes = pictures::PngBytes(screen);
  return !bytes.empty() && pc::WriteFileAtomically(path, bytes) == 0;
}

}  // namespace headless
