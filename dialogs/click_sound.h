// The click a dialog gives when an item is chosen.
#pragma once

namespace dialogs {

// The PC speaker at 200 Hz for 100 ms, then silence.
void ClickSound();

}  // namespace dialogs
