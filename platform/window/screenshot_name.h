// The names of screenshots: the program's name and the local time, as
// "PROGRAM-20240131-235959.png", and "-2", "-3", ... before ".png" when a
// file of the name exists. A pure function: no file is looked at.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace window {

// The name of the attempt-th screenshot of that second (attempt 1 has no
// number).
std::string ScreenshotName(std::string_view program, const std::tm& local_time, int attempt);

}  // namespace window
