// The save of last resort of both editors, for an end that comes from
// outside (a signal, a lost display).
#pragma once

#include <string>

namespace editor {

// When the edited font has unsaved changes, writes it whole to a new file
// beside the name it was last loaded or saved under, NAME.save (or
// "glyphora.fon.save" in the starting directory when it has none), else
// NAME.save.1, NAME.save.2, ... when those exist; an existing file is never
// replaced. Writes one line on standard error naming the file, or why none
// could be written. Writes nothing when nothing is unsaved.
void SaveLastResort();

// The name SaveLastResort tries `attempt` (0, 1, 2, ...) for a font kept
// under `kept_name` (empty: none).
std::string LastResortName(const std::string& kept_name, int attempt);

// Makes SaveLastResort the program's save of last resort.
void InstallLastResortSave();

}  // namespace editor
