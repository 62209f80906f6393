// Reading a script file within glyphplay's bounds.
#pragma once

#include <string>

#include "faults/fault.h"

namespace glyphplay {

// The script's text, or the fault that says why the file cannot be a script.
using ScriptFile = faults::Result<std::string>;

// Reads the whole file at path: a regular file of at most kMaxScriptBytes.
// Anything else (a directory, a device, a pipe, a larger file) is refused
// without reading past the bound and without waiting.
ScriptFile ReadScriptFile(const std::string& path);

}  // namespace glyphplay
