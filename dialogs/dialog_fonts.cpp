// The two fonts the dialogs switch between, and the click sound.
#include "dialogs/menu.h"
#include "platform/pc.h"

namespace dialogs {

namespace {

struct BoundFonts {
  const fonts::Font* interface_font = nullptr;
  const fonts::Font* edited_font = nullptr;
};

BoundFonts& Bound() {
  static BoundFonts bound;
  return bound;
}

constexpr std::uint32_t kClickFrequencyHz = 200;
constexpr std::uint32_t kClickLengthMs = 100;

}  // namespace

void ResetState() { Bound() = BoundFonts{}; }

void BindFonts(const fonts::Font& interface_font, const fonts::Font& edited_font) {
  Bound().interface_font = &interface_font;
  Bound().edited_font = &edited_font;
}

// Before BindFonts there is nothing to switch to; the current font stays.
void SelectInterfaceFont() {
  if (Bound().interface_font) fonts::SelectFont(*Bound().interface_font);
}

void SelectEditedFont() {
  if (Bound().edited_font) fonts::SelectFont(*Bound().edited_font);
}

void ClickSound() {
  pc::SpeakerOn(kClickFrequencyHz);
  pc::Delay(kClickLengthMs);
  pc::SpeakerOff();
}

}  // namespace dialogs
