// The parts of --help that every program shares: the window's keys, the
// kept settings and the run-time error numbers.
#pragma once

#include <string>

namespace command_line {

std::string SharedHelpText();

}  // namespace command_line
