// The screen written out by a script's shot and dump steps: a file whole or not
// at all, a pipe or a descriptor as a stream.
#include "files/files.h"
#include "platform/headless/headless.h"
#include "platform/screen_png.h"

namespace headless {

bool WriteScreenPng(const std::string& path) {
  const std::vector<std::uint8_t> bytes = pc::ScreenPngBytes(pc::TheMachine());
  return !bytes.empty() && !files::WriteFileOrStream(path, bytes);
}

bool WriteVideoMemory(const std::string& path) {
  return !files::WriteFileOrStream(path, pc::TheMachine().video);
}

}  // namespace headless
