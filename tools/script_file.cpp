#include "tools/script_file.h"

#include "platform/files.h"
#include "tools/script.h"

namespace glyphplay {

namespace {

std::string TooLarge() {
  return "larger than " + std::to_string(kMaxScriptBytes / (1024 * 1024)) + " MiB";
}

}  // namespace

ScriptFile ReadScriptFile(const std::string& path) {
  // One byte more than a script may hold tells a larger file.
  const faults::Result<pc::FileFront> read = pc::ReadFileFront(path, kMaxScriptBytes + 1);
  const pc::FileFront& front = read.value;
  if (front.kind != pc::FileKind::kUnknown && front.kind != pc::FileKind::kRegular) {
    return faults::Failed<std::string>(faults::ContentFault(pc::NotARegularFile(front.kind)));
  }
  if (read.fault) return faults::Failed<std::string>(*read.fault);
  if (front.bytes.size() > kMaxScriptBytes) {
    return faults::Failed<std::string>(faults::ContentFault(TooLarge()));
  }
  return {std::string(front.bytes.begin(), front.bytes.end()), std::nullopt};
}

}  // namespace glyphplay
