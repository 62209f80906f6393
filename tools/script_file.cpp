#include "tools/script_file.h"

#include <cstring>

#include "platform/files.h"
#include "tools/script.h"

namespace glyphplay {

namespace {

std::string KindText(pc::FileKind kind) {
  switch (kind) {
    case pc::FileKind::kDirectory:
      return "a directory";
    case pc::FileKind::kDevice:
      return "a device";
    case pc::FileKind::kPipe:
      return "a pipe";
    case pc::FileKind::kSocket:
      return "a socket";
    default:
      return "not a regular file";
  }
}

std::string TooLarge() {
  return "larger than " + std::to_string(kMaxScriptBytes / (1024 * 1024)) + " MiB";
}

}  // namespace

ScriptFile ReadScriptFile(const std::string& path) {
  ScriptFile file;
  // One byte more than a script may hold tells a larger file.
  const pc::FileFront front = pc::ReadFileFront(path, kMaxScriptBytes + 1);
  if (front.kind != pc::FileKind::kUnknown && front.kind != pc::FileKind::kRegular) {
    file.error = KindText(front.kind) + ", not a script file";
  } else if (front.error_number != 0) {
    file.error = std::strerror(front.error_number);
  } else if (front.bytes.size() > kMaxScriptBytes) {
    file.error = TooLarge();
  } else {
    file.text.assign(front.bytes.begin(), front.bytes.end());
  }
  return file;
}

}  // namespace glyphplay
