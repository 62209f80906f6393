/*
 * Turns one bounded read of a path into the script's text or a fault, checking file kind first,
 * then read failure, then size.
 */
#include "tools/script_file.h"

#include "files/files.h"
#include "tools/script.h"

namespace glyphplay {

namespace {

std::string TooLarge() {
  return "larger than " + std::to_string(kMaxScriptBytes / (1024 * 1024)) + " MiB";
}

}  // namespace

ScriptFile ReadScriptFile(const std::string& path) {
  // One byte more than a script may hold tells a larger file.
  faults::Result<files::FileFront> read = files::ReadFileFront(path, kMaxScriptBytes + 1);
  const files::FileFront& front = read.value;
  // Comes before read.ok() so that a known non-regular kind is named even when the read failed
  // too; kUnknown falls through.
  if (front.kind != files::FileKind::kUnknown && front.kind != files::FileKind::kRegular) {
    return faults::ContentFault(files::NotARegularFile(front.kind));
  }
  if (!read.ok()) return faults::PassOn(std::move(read));
  // Exactly 16777216 bytes still pass; 16777217 do not.
  if (front.bytes.size() > kMaxScriptBytes) {
    return faults::ContentFault(TooLarge());
  }
  return {std::string(front.bytes.begin(), front.bytes.end()), std::nullopt};
}

}  // namespace glyphplay
