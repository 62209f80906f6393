// Reading a script file within glyphplay's bounds.
#pragma once

#include <string>

namespace glyphplay {

struct ScriptFile {
  std::string text;
  std::string error;  // why the file cannot be a script; empty when it was read
};

// Reads the whole file at path: a regular file of at most kMaxScriptBytes.
// Anything else (a directory, a device, a pipe, a larger file) is refused
// without reading past the bound and without waiting.
ScriptFile ReadScriptFile(const std::string& path);

}  // namespace glyphplay
