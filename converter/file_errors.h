// The run-time error numbers of the converter's file operations.
#pragma once

namespace glyphcut {

// The run-time error number for a failed open, read or write with this errno:
// file not found, path not found or access denied where the errno says so,
// else `otherwise`.
int FileErrorNumber(int error, int otherwise);

}  // namespace glyphcut
