// How the editor-session harness reads its input, shared with the seed
// generator: the areas that presses aim at and the keys that may be typed.
//
// Input: the width and height of a.fon, the byte that chooses where the
// second run stops, then three bytes a step: an operation (bits 0..2 the
// kind, the rest the area) and two bytes that place the pointer within the
// area, or choose a key and a pause.
#pragma once

#include <array>
#include <cstdint>

#include "platform/devices.h"

namespace fuzz {

inline constexpr int kMaxSessionSteps = 200;
inline constexpr int kSessionHeaderBytes = 3;
inline constexpr int kSessionStepBytes = 3;

enum SessionStepKind : std::uint8_t {
  kClick = 0,
  kClickAndWait = 1,  // a click, then 200 ms for a menu or a click sound to end
  kLongClick = 2,     // held: the command repeats
  kRightClick = 3,
  kPressDown = 4,  // the left button goes down and stays down
  kMoveTo = 5,     // a drag, while a button is down
  kRelease = 6,    // the buttons go up; a pause of 1 + a % 200 ms
  kKey = 7,        // after a pause of 1 + b % 100 ms, the key kSessionKeys[a % size]
};

struct Area {
  int x, y, width, height;
};

// The panels, the menu bar, the pop-up menus (at 150 and 170, 20), the
// confirmation's items, the message and prompt boxes, anywhere, and
// glyphora09's fixed boxes (at 198, 0).
inline constexpr std::array<Area, 12> kSessionAreas = {{
    {248, 0, 72, 60},    // menu bar
    {0, 0, 195, 200},    // character table
    {201, 109, 70, 85},  // editing grid of the largest font
    {280, 70, 40, 130},  // swatches
    {201, 73, 26, 13},   // arrow pad
    {252, 73, 20, 13},   // colour box
    {203, 94, 73, 10},   // width bar
    {150, 20, 110, 95},  // pop-up menu items
    {170, 30, 60, 30},   // "YEAH!!!" and "NNNO..."
    {60, 40, 200, 100},  // message and prompt boxes
    {0, 0, 256, 200},    // anywhere the offsets reach
    {198, 0, 50, 61},    // glyphora09's fixed boxes
}};

// What may be typed: names of the prepared files (and of a bitmap for
// glyphora09's SAVE), sizes for Resize, editing keys, and keys that entry
// ignores. No character of a path but ".", so every name stays in the
// working directory.
// clang-format off
inline constexpr std::array<std::uint16_t, 21> kSessionKeys = {
    'a', 'b', 'c', 'd', 'p', 'q', 'f', 'o', 'n', 'm', '.', '1', '4', '7', '0', ' ',
    pc::kKeyEnter, pc::kKeyBackspace, pc::kKeyEscape, 135 /* č */, pc::kKeyUp,
};
// clang-format on

}  // namespace fuzz
