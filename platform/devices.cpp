#include "platform/devices.h"

#include <algorithm>
#include <array>

#include "pictures/vga_colour.h"

namespace pc {

Machine& TheMachine() {
  static Machine machine;
  return machine;
}

void WriteDacPort(Dac& dac, std::uint16_t port, std::uint8_t value) {
  switch (port) {
    case kPortPelMask:
      dac.pel_mask = value;
      break;
    case kPortDacWriteIndex:
      dac.write_index = value;
      dac.component = 0;
      break;
    case kPortDacData:
      dac.entries[dac.write_index][dac.component] = value & 0x3F;
      if (++dac.component == 3) {
        dac.component = 0;
        ++dac.write_index;  // wraps from 255 to 0 as the hardware does
      }
      break;
    default:
      break;
  }
}

namespace {

constexpr std::array<std::array<std::uint8_t, 3>, 16> kEgaColours{{
    {0, 0, 0},
    {0, 0, 42},
    {0, 42, 0},
    {0, 42, 42},
    {42, 0, 0},
    {42, 0, 42},
    {42, 21, 0},
    {42, 42, 42},
    {21, 21, 21},
    {21, 21, 63},
    {21, 63, 21},
    {21, 63, 63},
    {63, 21, 21},
    {63, 21, 63},
    {63, 63, 21},
    {63, 63, 63},
}};

constexpr std::array<std::uint8_t, 16> kGreyLevels{0,  5,  8,  11, 14, 17, 20, 24,
                                                   28, 32, 36, 40, 45, 50, 56, 63};

// The 24 hues of the default table as steps 0..4 of red, green and blue.
constexpr std::array<std::array<std::uint8_t, 3>, 24> kHueSteps{{
    {0, 0, 4}, {1, 0, 4}, {2, 0, 4}, {3, 0, 4}, {4, 0, 4}, {4, 0, 3}, {4, 0, 2}, {4, 0, 1},
    {4, 0, 0}, {4, 1, 0}, {4, 2, 0}, {4, 3, 0}, {4, 4, 0}, {3, 4, 0}, {2, 4, 0}, {1, 4, 0},
    {0, 4, 0}, {0, 4, 1}, {0, 4, 2}, {0, 4, 3}, {0, 4, 4}, {0, 3, 4}, {0, 2, 4}, {0, 1, 4},
}};

// Nine blocks of hues: three intensities, each at three saturations (low, high).
constexpr std::array<std::array<std::uint8_t, 2>, 9> kHueBlocks{{
    {0, 63},
    {31, 63},
    {45, 63},
    {0, 28},
    {14, 28},
    {20, 28},
    {0, 16},
    {8, 16},
    {11, 16},
}};

}  // namespace

void LoadBiosDefaultColours(Dac& dac) {
  dac.entries.fill({0, 0, 0});
  for (int i = 0; i < 16; ++i) dac.entries[i] = kEgaColours[i];
  for (int i = 0; i < 16; ++i) dac.entries[16 + i].fill(kGreyLevels[i]);
  int entry = 32;
  for (const auto& block : kHueBlocks) {
    const int low = block[0], high = block[1];
    for (const auto& hue : kHueSteps) {
      for (int c = 0; c < 3; ++c) {
        dac.entries[entry][c] = static_cast<std::uint8_t>(low + (high - low) * hue[c] / 4);
      }
      ++entry;
    }
  }
}

bool SetMachineVideoMode(Machine& machine, std::uint8_t mode) {
  machine.mode = mode;
  if (mode != kModeGraphics) return false;
  machine.video.fill(0);
  LoadBiosDefaultColours(machine.dac);
  machine.dac.pel_mask = 0xFF;
  return true;
}

std::array<std::uint8_t, 3> ShownColour(const Dac& dac, std::uint8_t pixel) {
  const auto& entry = dac.entries[pixel & dac.pel_mask];
  std::array<std::uint8_t, 3> rgb{};
  for (int c = 0; c < 3; ++c) {
    rgb[c] = pictures::ShownLevelOf(entry[c]);
  }
  return rgb;
}

void ResetMouseDriver(MouseDriver& mouse) {
  mouse.show_counter = -1;
  mouse.column_min = 0;
  mouse.column_max = 639;
  mouse.row_min = 0;
  mouse.row_max = 199;
  mouse.presses = {};
}

namespace {

// A position in screen pixels as functions 3 and 5 report it: clamped to the
// screen and to the ranges of functions 7 and 8.
MouseState ReportAt(const MouseDriver& mouse, std::uint16_t pixel_x, std::uint16_t pixel_y) {
  const int column = std::clamp<int>(pixel_x * 2, mouse.column_min, mouse.column_max);
  const int row = std::clamp<int>(pixel_y, mouse.row_min, mouse.row_max);
  return {mouse.buttons, static_cast<std::uint16_t>(std::clamp(column, 0, 639)),
          static_cast<std::uint16_t>(std::clamp(row, 0, kScreenHeight - 1))};
}

}  // namespace

MouseState ReportMouse(const MouseDriver& mouse) {
  return ReportAt(mouse, mouse.pixel_x, mouse.pixel_y);
}

void PressMouseButtons(MouseDriver& mouse, std::uint16_t bits) {
  for (std::size_t button = 0; button < mouse.presses.size(); ++button) {
    const auto bit = static_cast<std::uint16_t>(1U << button);
    if ((bits & bit) == 0 || (mouse.buttons & bit) != 0) continue;
    ButtonPresses& presses = mouse.presses[button];
    if (presses.count < 0xFFFF) ++presses.count;
    presses.pixel_x = mouse.pixel_x;
    presses.pixel_y = mouse.pixel_y;
  }
  mouse.buttons |= bits;
}

MousePressState TakeButtonPresses(MouseDriver& mouse, std::uint16_t button) {
  if (button >= mouse.presses.size()) return {mouse.buttons, 0, 0, 0};
  ButtonPresses& presses = mouse.presses[button];
  const MouseState at = ReportAt(mouse, presses.pixel_x, presses.pixel_y);
  const MousePressState state{mouse.buttons, presses.count, at.column, at.row};
  presses.count = 0;
  return state;
}

bool PointerShown(const MouseDriver& mouse) {
  return mouse.show_counter >= 0;
}

bool PushKey(KeyBuffer& buffer, std::uint16_t key) {
  if (buffer.count == kTypeAheadKeys) return false;
  buffer.keys[(buffer.head + buffer.count) % kTypeAheadKeys] = key;
  ++buffer.count;
  return true;
}

bool PopKey(KeyBuffer& buffer, std::uint16_t& key) {
  if (buffer.count == 0) return false;
  key = buffer.keys[buffer.head];
  buffer.head = (buffer.head + 1) % kTypeAheadKeys;
  --buffer.count;
  return true;
}

void FlushKeys(KeyBuffer& buffer) {
  buffer.head = 0;
  buffer.count = 0;
}

std::optional<std::uint16_t> ControlKeystroke(char letter, bool shift) {
  // The PC keyboard's scan codes of the letters a..z.
  static constexpr std::array<std::uint8_t, 26> kLetterScanCodes = {
      30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
      49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,
  };
  if (letter < 'a' || letter > 'z') return std::nullopt;
  if (letter == 'z' && shift) letter = 'y';
  const auto index = static_cast<std::size_t>(letter - 'a');
  const auto control = static_cast<std::uint16_t>(index + 1);
  return static_cast<std::uint16_t>((kLetterScanCodes[index] << 8) | control);
}

void RememberPicture(ShownPicture& shown, const Machine& machine) {
  shown.video = machine.video;
  shown.dac = machine.dac;
}

bool PictureChanged(const ShownPicture& shown, const Machine& machine) {
  return shown.dac.pel_mask != machine.dac.pel_mask || shown.dac.entries != machine.dac.entries ||
         shown.video != machine.video;
}

}  // namespace pc
