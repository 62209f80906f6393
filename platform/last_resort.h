// The program's save of last resort as every PC keeps it, and the end of a
// program whose heap ran out, which runs it on every PC.
#pragma once

#include "platform/pc.h"

namespace pc {

// Keeps `save` (none: nullptr) and, the first time, puts aside a little
// memory that RunLastResortSave gives back before it saves, so that a save
// after the heap ran out has room to work in.
void KeepLastResortSave(LastResortSave save);
bool LastResortSaveKept();

// Runs the kept save once: a later call, or one made from inside the save,
// does nothing. An allocation that fails inside the save ends the save.
void RunLastResortSave();

// No save kept, and none run yet (a new headless run).
void ForgetLastResortSave();

}  // namespace pc
