#include "dialogs/click_sound.h"

#include <cstdint>

#include "platform/pc.h"

namespace dialogs {

namespace {

constexpr std::uint32_t kClickFrequencyHz = 200;
constexpr std::uint32_t kClickLengthMs = 100;

}  // namespace

void ClickSound() {
  pc::SpeakerOn(kClickFrequencyHz);
  pc::Delay(kClickLengthMs);
  pc::SpeakerOff();
}

}  // namespace dialogs
