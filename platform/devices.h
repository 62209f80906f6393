// The device model that both emulated PCs share: video memory, the DAC, the
// mouse driver's counters and ranges, and the BIOS type-ahead buffer. The two
// implementations feed it (pointer, buttons, keys) and show it (pixels,
// colours, pointer); the programs reach it only through pc.h.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/pc.h"

namespace pc {

struct Dac {
  std::array<std::array<std::uint8_t, 3>, 256> entries{};  // 6-bit components
  std::uint8_t pel_mask = 0xFF;
  std::uint8_t write_index = 0;
  std::uint8_t component = 0;  // 0 red, 1 green, 2 blue: the next data write
};

// What function 5 reports of one button: the presses not yet asked for and
// where the last one went down, in screen pixels.
struct ButtonPresses {
  std::uint16_t count = 0;
  std::uint16_t pixel_x = 0;
  std::uint16_t pixel_y = 0;
};
inline constexpr int kMouseButtonCount = 3;

struct MouseDriver {
  int show_counter = -1;        // pointer seen while 0
  std::uint16_t pixel_x = 160;  // where the physical pointer is, in screen pixels
  std::uint16_t pixel_y = 100;
  std::uint16_t buttons = 0;
  std::array<ButtonPresses, kMouseButtonCount> presses{};
  std::uint16_t column_min = 0, column_max = 639;
  std::uint16_t row_min = 0, row_max = 199;
};

inline constexpr int kTypeAheadKeys = 15;

struct KeyBuffer {
  std::array<std::uint16_t, kTypeAheadKeys> keys{};
  int head = 0;
  int count = 0;
};

struct Machine {
  std::array<std::uint8_t, kVideoBytes> video{};
  Dac dac;
  std::uint8_t mode = kModeText;
  MouseDriver mouse;
  KeyBuffer keys;
};

// What a PC last put on its display: video memory and the DAC as they were.
struct ShownPicture {
  std::array<std::uint8_t, kVideoBytes> video{};
  Dac dac;
};

// Remembers the picture of the machine now as shown (in place: a picture is
// 64 KiB, too large to pass through the stack).
void RememberPicture(ShownPicture& shown, const Machine& machine);
// True when the machine's pixels or colours differ from those of the picture
// (the DAC's write position does not count).
bool PictureChanged(const ShownPicture& shown, const Machine& machine);

// The one machine of the running program.
Machine& TheMachine();

// The DAC's response to an OUT on 3C6h, 3C8h or 3C9h; other ports are ignored.
void WriteDacPort(Dac& dac, std::uint16_t port, std::uint8_t value);
// The colours that the video BIOS loads when it sets mode 13h.
void LoadBiosDefaultColours(Dac& dac);
// Interrupt 10h's part in the machine: the new mode, and for mode 13h cleared
// video memory, the BIOS colours and a full PEL mask. True when the graphics
// mode is set, which each PC then shows in its own way.
bool SetMachineVideoMode(Machine& machine, std::uint8_t mode);
// The colour shown for a pixel byte: the DAC entry selected through the PEL
// mask, each 6-bit component v widened to 8 bits as (v << 2) | (v >> 4).
std::array<std::uint8_t, 3> ShownColour(const Dac& dac, std::uint8_t pixel);

// Mouse driver: function 0's reset of the counter and ranges (the physical
// pointer stays where it is), and function 3's report, clamped to the screen
// and to the ranges of functions 7 and 8.
void ResetMouseDriver(MouseDriver& mouse);
MouseState ReportMouse(const MouseDriver& mouse);
// The buttons in `bits` go down where the pointer is now; each one not
// already down counts a press there. Every PC places the pointer at the
// position that comes with a press before it calls this.
void PressMouseButtons(MouseDriver& mouse, std::uint16_t bits);
// Function 5's report for button 0..2 (another number reports no presses);
// the button's count starts again from 0.
MousePressState TakeButtonPresses(MouseDriver& mouse, std::uint16_t button);
bool PointerShown(const MouseDriver& mouse);

// Type-ahead buffer: push drops the keystroke when 15 are waiting.
bool PushKey(KeyBuffer& buffer, std::uint16_t key);
bool PopKey(KeyBuffer& buffer, std::uint16_t& key);
void FlushKeys(KeyBuffer& buffer);

// Keystrokes of keys without a character: scan code in the high byte.
inline constexpr std::uint16_t kKeyEnter = 13;
inline constexpr std::uint16_t kKeyBackspace = 8;
inline constexpr std::uint16_t kKeyEscape = 27;
inline constexpr std::uint16_t kKeyTab = 9;
inline constexpr std::uint16_t kKeyUp = 72 << 8;
inline constexpr std::uint16_t kKeyDown = 80 << 8;
inline constexpr std::uint16_t kKeyLeft = 75 << 8;
inline constexpr std::uint16_t kKeyRight = 77 << 8;
inline constexpr std::uint16_t kKeyF1 = 59 << 8;  // F1..F10 are scan codes 59..68

// The keystroke of a letter a..z pressed with Ctrl, as the PC's keyboard
// gives it: the letter's scan code << 8 and its control character, Ctrl+A 1
// to Ctrl+Z 26. Ctrl+Shift+Z, the same keystroke as Ctrl+Z on the PC, is
// given as Ctrl+Y (25), which editors take as its meaning, do again. None for
// any other character.
std::optional<std::uint16_t> ControlKeystroke(char letter, bool shift);

}  // namespace pc
