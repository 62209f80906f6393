// The vertical retrace of a 70 Hz display, computed from real time: the
// window and the web PC answer the input status port's retrace bit from it.
// The retrace is the last tenth of each frame (about 1.4 ms of 14.3 ms).
#pragma once

#include <cstdint>

namespace pc {

// True while the display is in vertical retrace at `time_us` microseconds.
bool InVerticalRetrace(std::uint64_t time_us);

// The microseconds from `time_us` until the next vertical retrace begins,
// rounded down to a whole one (so a wait of one more is inside it); 0 while
// the display is in one.
std::uint64_t UsUntilRetrace(std::uint64_t time_us);

}  // namespace pc
