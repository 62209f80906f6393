// The message box and the wait for a click or a key. The box saves the
// screen it covers, draws in the interface font and puts the screen back.
#pragma once

#include "fonts/text.h"

namespace dialogs {

// Drops typed keys, lets a press held from before go, then waits for the left
// button alone (and its release) or a key, which is left in the buffer.
void WaitClickOrKey();
// One line in a box at row 50 until a key is waiting or a new press of the
// left button alone is down (a press held as it opens is let go of first).
void MessageBox(const fonts::Text& text);

}  // namespace dialogs
