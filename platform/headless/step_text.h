// The words of the script runner's trace: what a step or a keystroke is, as a script
// would say it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/headless/headless.h"

namespace headless {

// "move 230 62", "key 104 'h'", "shot a.png", "settle 10000", ...
std::string StepText(const Step& step);
// "key 104 'h'": the code, and the character where it is printable ASCII.
std::string KeyText(std::uint16_t key);
// "left", "right", "middle" or "left+right".
std::string ButtonsText(std::uint16_t buttons);

}  // namespace headless
