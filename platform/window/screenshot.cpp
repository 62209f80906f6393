// F12: the machine's screen as a PNG file, never the scaled window.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <iostream>
#include <string>

#include "platform/devices.h"
#include "platform/screen_png.h"
#include "platform/window/screenshot_name.h"
#include "platform/window/window_pc.h"

namespace window {

namespace {

// Enough names for a screenshot key held down for a second.
constexpr int kAttemptsPerSecond = 1000;

struct NewFile {
  int descriptor = -1;
  std::string name;
  int error_number = 0;
};

// Creates the first screenshot name of this second that no file has yet.
NewFile CreateScreenshotFile(const std::string& program) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  NewFile file;
  for (int attempt = 1; attempt <= kAttemptsPerSecond; ++attempt) {
    file.name = ScreenshotName(program, local, attempt);
    file.descriptor = ::open(file.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file.descriptor >= 0) return file;
    if (errno != EEXIST) break;
  }
  file.error_number = errno;
  return file;
}

// Writes all bytes; the errno of the failure, or 0.
int WriteAll(int descriptor, const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : EIO;
    done += static_cast<std::size_t>(written);
  }
  return 0;
}

std::string CurrentDirectoryName() {
  std::array<char, 4096> path{};
  return ::getcwd(path.data(), path.size()) ? std::string(path.data()) : std::string(".");
}

void ReportFailure(const std::string& program, const std::string& what, int error_number) {
  std::cerr << program << ": cannot write the screenshot " << what << ": "
            << std::strerror(error_number) << '\n';
}

}  // namespace

void TakeScreenshot() {
  const std::string& program = TheChoices().program_name;
  const std::vector<std::uint8_t> png = pc::ScreenPngBytes(pc::TheMachine());
  NewFile file = CreateScreenshotFile(program);
  if (file.descriptor < 0) {
    ReportFailure(program, "in " + CurrentDirectoryName(), file.error_number);
    return;
  }
  int error = png.empty() ? ENOMEM : WriteAll(file.descriptor, png);
  if (::close(file.descriptor) != 0 && error == 0) error = errno;
  if (error != 0) {
    ::unlink(file.name.c_str());
    ReportFailure(program, file.name, error);
    return;
  }
  std::cerr << program << ": screenshot " << file.name << '\n';
  ShowTitleNote("screenshot " + file.name);
}

}  // namespace window
