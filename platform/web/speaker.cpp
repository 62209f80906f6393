// The PC speaker on Web Audio: the page's square-wave oscillator. Browsers
// start sound only after a gesture on the page; before it a tone is silent.
#include <emscripten.h>

#include "platform/pc.h"
#include "platform/web/web_pc.h"

namespace {

EM_JS(void, StartTone, (int frequency_hz), { GlyphWeb.tone(frequency_hz); });
EM_JS(void, StopTone, (), { GlyphWeb.tone(0); });

}  // namespace

namespace web {

void SilenceSpeaker() {
  StopTone();
}

}  // namespace web

namespace pc {

void SpeakerOn(std::uint32_t frequency_hz) {
  StartTone(static_cast<int>(frequency_hz));
}

void SpeakerOff() {
  StopTone();
}

}  // namespace pc
