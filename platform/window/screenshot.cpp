// F12: the machine's screen as a PNG file, never the scaled window.
#include <unistd.h>

#include <array>
#include <cerrno>
#include <ctime>
#include <iostream>
#include <string>

#include "files/files.h"
#include "platform/devices.h"
#include "platform/screen_png.h"
#include "platform/window/screenshot_name.h"
#include "platform/window/window_pc.h"

namespace window {

namespace {

// Enough names for a screenshot key held down for a second.
constexpr int kAttemptsPerSecond = 1000;

// A screenshot's name, and the errno of its failure or 0.
struct Screenshot {
  std::string name;
  faults::WriteFault fault;
};

// Writes the PNG whole under the first screenshot name of this second that no
// file has yet.
Screenshot WriteScreenshotFile(const std::string& program, const std::vector<std::uint8_t>& png) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  Screenshot shot;
  for (int attempt = 1; attempt <= kAttemptsPerSecond; ++attempt) {
    shot.name = ScreenshotName(program, local, attempt);
    shot.fault = files::WriteNewFile(shot.name, png);
    if (!shot.fault || shot.fault->error_number != EEXIST) break;
  }
  return shot;
}

std::string CurrentDirectoryName() {
  std::array<char, 4096> path{};
  return ::getcwd(path.data(), path.size()) ? std::string(path.data()) : std::string(".");
}

void ReportFailure(const std::string& program, const std::string& what,
                   const faults::Fault& fault) {
  std::cerr << program << ": cannot write the screenshot " << what << ": " << fault.text << '\n';
}

}  // namespace

void TakeScreenshot() {
  const std::string& program = TheChoices().program_name;
  const std::vector<std::uint8_t> png = pc::ScreenPngBytes(pc::TheMachine());
  const Screenshot shot = png.empty()
                              ? Screenshot{.name = {}, .fault = faults::WriteFaultOf(ENOMEM)}
                              : WriteScreenshotFile(program, png);
  if (shot.fault) {
    ReportFailure(program, "in " + CurrentDirectoryName(), *shot.fault);
    return;
  }
  std::cerr << program << ": screenshot " << shot.name << '\n';
  ShowTitleNote("screenshot " + shot.name);
}

}  // namespace window
