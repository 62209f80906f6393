// Keeping the sound library quiet. SDL reaches ALSA by loading libasound at
// run time, and ALSA writes its own lines about a missing sound card straight
// to standard error, several for each device it tries. Its error handler is
// pointed at one that drops them before SDL opens the library: the library
// stays loaded, so SDL's load finds it with the handler set. The program then
// says in one line of its own that there is no sound.
#include <dlfcn.h>

#include "platform/window/window_pc.h"

namespace window {

namespace {

// ALSA's snd_lib_error_handler_t: file, line, function, error, format, ....
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

extern "C" void DropAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietenSoundLibrary() {
  // The same name SDL loads; where there is no ALSA there is nothing to quieten.
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (alsa == nullptr) return;
  const auto set_handler =
      reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (set_handler != nullptr) set_handler(DropAlsaError);
}

}  // namespace window
