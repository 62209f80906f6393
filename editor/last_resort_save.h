// The save of last resort of both editors, for an end that comes from
// outside (a signal, a lost display).
#pragma once

#include <string>
#include <vector>

namespace editor {

// When the edited font has unsaved changes, writes it whole to a new file
// beside the name it was last loaded or saved under, NAME.save (or
// "glyphora.fon.save" in the starting directory when it has none), else
// NAME.save.1 ... NAME.save.999 when those exist, then names with the time
// in them; an existing file is never replaced. A place that takes no file
// (read-only, full, missing, every name taken) gives way to the next one of
// LastResortPlaces, and last to a fresh private directory under $TMPDIR (else
// /tmp). Writes one line on standard error naming the file, or why none could
// be written anywhere. Writes nothing when nothing is unsaved.
void SaveLastResort();

// The name SaveLastResort tries `attempt` (0, 1, 2, ...) for a font kept
// under `kept_name` (empty: none): counted up to 999, then with `stamp`, the
// time, and counted again.
std::string LastResortName(const std::string& kept_name, int attempt,
                           const std::string& stamp = {});

// The names SaveLastResort tries in turn, before its private directory:
// beside the kept name, in $XDG_STATE_HOME/glyphora/ (else
// ~/.local/state/glyphora/), then in the starting directory.
struct LastResortPlace {
  std::string name;
  bool make_directories = false;  // the directories on its way are made first
};
std::vector<LastResortPlace> LastResortPlaces(const std::string& kept_name,
                                              const std::string& starting_directory);

// Makes SaveLastResort the program's save of last resort.
void InstallLastResortSave();

}  // namespace editor
