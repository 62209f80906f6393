// The mouse and keyboard layer: the pointer on and off, the pointer sampled on
// demand, a hit test of the last stored position, and single-key reads. There
// are no events and no queue: every caller polls.
#pragma once

#include <cstdint>

namespace screen {

// The plain reset is driver function 0 alone; the confining one also keeps
// the pointer to columns 0..318 and rows 0..198 and shows it.
enum class MouseResetForm { kPlain, kConfinedAndShown };

void MouseReset(MouseResetForm form = MouseResetForm::kPlain);

// The layer's state as at start: last stored pointer (0, 0), no scan code
// held back. Asks the driver nothing.
void ResetState();
void MouseShow();
void MouseHide();
// Each is its own driver call (function 3), so the three values of one sample
// may come from slightly different moments.
std::uint16_t MouseX();        // 0..319: the driver's column halved
std::uint16_t MouseY();        // 0..199
std::uint16_t MouseButtons();  // bit 0 left, bit 1 right, bit 2 middle

// One reading of the pointer: x, y, then the buttons, three driver calls.
// The buttons come from function 5 for the left button: when it went down
// since the last reading, x and y are where it went down, so a press made at
// the moment of a move (a tap, a move-and-click) acts where it was made even
// if x or y were read before the move arrived.
struct PointerSample {
  std::uint16_t x = 0;
  std::uint16_t y = 0;
  std::uint16_t buttons = 0;
};
PointerSample SamplePointer();

// Polls the buttons until none is down.
void WaitForButtonsUp();

// The last pointer position, stored by the pop-up menu on every pass of its
// loop and read by MouseInRect.
void StoreLastPointer(std::uint16_t x, std::uint16_t y);
// x <= px < x + width and y <= py < y + height for the last stored position,
// all compared as unsigned 16-bit numbers; asks the driver nothing.
bool MouseInRect(std::uint16_t width, std::uint16_t height, std::uint16_t x, std::uint16_t y);

// Empties the type-ahead buffer, then waits for a key and returns its
// character (0 for a key without one).
std::uint8_t ReadKey();
// True when a keystroke waits; takes nothing out.
bool KeyWaiting();
// Takes the next keystroke, waiting if there is none; for a key without a
// character returns 0 and keeps its scan code for the next call.
std::uint8_t TakeKey();

}  // namespace screen
