// The default palette, kept as its groups: each group runs from its first to
// its last entry through a few anchor colours, and the entries between two
// anchors are interpolated linearly.
#include <array>
#include <cstdint>
#include <initializer_list>

#include "editor/resources/resources.h"

namespace editor {
namespace {

struct Anchor {
  int entry;
  std::uint32_t rgb;  // 0xRRGGBB
};

// A group's anchors in entry order; the first and last are the group's ends.
struct PaletteGroup {
  const char* name;
  std::initializer_list<Anchor> anchors;
};

const std::initializer_list<PaletteGroup> kPaletteGroups = {
    {"EGA colours",
     {{0, 0x000000},
      {1, 0x0000AA},
      {2, 0x00AA00},
      {3, 0x00AAAA},
      {4, 0xAA0000},
      {5, 0xAA00AA},
      {6, 0xAA5500},
      {7, 0xAAAAAA},
      {8, 0x555555},
      {9, 0x5555FF},
      {10, 0x55FF55},
      {11, 0x55FFFF},
      {12, 0xFF5555},
      {13, 0xFF55FF},
      {14, 0xFFFF55},
      {15, 0xFFFFFF}}},
    {"grey, light to dark",
     {{16, 0xEFEFEF},
      {17, 0xE0E0E0},
      {18, 0xD0D0D0},
      {19, 0xC5C5C5},
      {20, 0xBABABA},
      {21, 0xAAAAAA},
      {22, 0x9F9F9F},
      {23, 0x8F8F8F},
      {24, 0x808080},
      {25, 0x757575},
      {26, 0x656565},
      {27, 0x5A5A5A},
      {28, 0x4A4A4A},
      {29, 0x3F3F3F},
      {30, 0x2F2F2F},
      {31, 0x202020}}},
    {"red", {{32, 0xFFDADA}, {47, 0x400000}}},
    {"orange", {{48, 0xFFEADA}, {63, 0x402000}}},
    {"yellow", {{64, 0xFFFFDA}, {79, 0x404000}}},
    {"yellow-green", {{80, 0xFAFFDA}, {95, 0x2A4000}}},
    {"green", {{96, 0xDAFFDA}, {111, 0x054000}}},
    {"cyan", {{112, 0xDAFFFF}, {127, 0x004040}}},
    {"sky blue", {{128, 0xDAEFFF}, {143, 0x002540}}},
    // The interface font's ink ramp: its even entries are fixed.
    {"blue",
     {{144, 0xDADAFF},
      {146, 0x9F9FFF},
      {148, 0x5F60FF},
      {150, 0x2025FF},
      {152, 0x0005E5},
      {154, 0x0000B5},
      {156, 0x000085},
      {158, 0x00005A},
      {159, 0x000040}}},
    {"violet", {{160, 0xF0DAFF}, {175, 0x2A0040}}},
    {"magenta", {{176, 0xFFDAFF}, {191, 0x400040}}},
    {"skin tones to dark brown", {{192, 0xFFEADF}, {223, 0x2A200F}}},
    // Around the hue circle in six equal arcs, ending darker than it began.
    {"hue circle",
     {{224, 0xDF0000},
      {229, 0xDFDF00},
      {234, 0x00DF00},
      {239, 0x00DFDF},
      {244, 0x0000DF},
      {249, 0xDF00DF},
      {254, 0xBF0000}}},
    {"white", {{255, 0xFFFFFF}}},
};

std::uint8_t Component(std::uint32_t rgb, int shift) {
  return static_cast<std::uint8_t>((rgb >> shift) & 0xFF);
}

// The component `step` of `steps` of the way from a to b, rounded to nearest.
std::uint8_t Blend(std::uint8_t a, std::uint8_t b, int step, int steps) {
  return static_cast<std::uint8_t>((a * (steps - step) + b * step + steps / 2) / steps);
}

void PutRamp(pictures::Palette& palette, const Anchor& from, const Anchor& to) {
  const int steps = to.entry - from.entry;
  for (int step = 0; step <= steps; ++step) {
    for (int c = 0; c < 3; ++c) {
      const int shift = 16 - 8 * c;
      palette[3 * (from.entry + step) + c] =
          steps == 0 ? Component(from.rgb, shift)
                     : Blend(Component(from.rgb, shift), Component(to.rgb, shift), step, steps);
    }
  }
}

pictures::Palette BuildDefaultPalette() {
  pictures::Palette palette{};
  for (const PaletteGroup& group : kPaletteGroups) {
    const Anchor* previous = group.anchors.begin();
    PutRamp(palette, *previous, *previous);
    for (const Anchor* next = previous + 1; next != group.anchors.end(); previous = next++) {
      PutRamp(palette, *previous, *next);
    }
  }
  return palette;
}

}  // namespace

const pictures::Palette& DefaultPalette() {
  static const pictures::Palette palette = BuildDefaultPalette();
  return palette;
}

}  // namespace editor
