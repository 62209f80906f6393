#include "platform/screen_png.h"

#include <algorithm>

#include "pictures/png.h"

namespace pc {

std::vector<std::uint8_t> ScreenPngBytes(const Machine& machine) {
  pictures::IndexedImage screen = pictures::MakeIndexedImage(kScreenWidth, kScreenHeight);
  std::copy(machine.video.begin(), machine.video.end(), screen.indices.begin());
  for (int index = 0; index < 256; ++index) {
    const auto shown = ShownColour(machine.dac, static_cast<std::uint8_t>(index));
    screen.colours.push_back({shown[0], shown[1], shown[2]});
  }
  return pictures::PngBytes(screen);
}

}  // namespace pc
