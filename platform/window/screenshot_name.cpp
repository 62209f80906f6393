/*
 * Joins the program's name, the local time to the second and, from attempt 2 on, the attempt
 * number into a PNG file name.
 */
#include "platform/window/screenshot_name.h"

#include <array>

namespace window {

std::string ScreenshotName(std::string_view program, const std::tm& local_time, int attempt) {
  std::array<char, 32> stamp{};
  std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &local_time);
  std::string name = std::string(program) + "-" + stamp.data();
  if (attempt > 1) {
    name += '-';
    name += std::to_string(attempt);
  }
  return name + ".png";
}

}  // namespace window
