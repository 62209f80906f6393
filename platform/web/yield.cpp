// The one yield point and real time. The wait is a promise that the page's
// side of the PC resolves on the next input event, console line, resize or
// animation frame that was asked for, or at the timeout: an idle program
// costs the browser nothing between events.
#include <emscripten.h>

#include "platform/web/web_pc.h"

namespace {

EM_ASYNC_JS(void, WaitForWake, (int timeout_ms), { await GlyphWeb.waitForWake(timeout_ms); });

}  // namespace

namespace web {

std::uint64_t NowUs() {
  static const double start_ms = emscripten_get_now();
  return static_cast<std::uint64_t>((emscripten_get_now() - start_ms) * 1000.0);
}

void Yield(int timeout_ms) {
  WaitForWake(timeout_ms);
}

}  // namespace web
