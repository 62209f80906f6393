#include "platform/headless/step_text.h"

#include <utility>

#include "platform/pc.h"

namespace headless {

std::string KeyText(std::uint16_t key) {
  const int character = key & 0xFF;
  std::string text = "key " + std::to_string(character);
  if (character > 32 && character < 127)
    text += std::string(" '") + static_cast<char>(character) + "'";
  if (character == 0) text += " (scan code " + std::to_string(key >> 8) + ")";
  return text;
}

std::string ButtonsText(std::uint16_t buttons) {
  std::string text;
  const std::pair<std::uint16_t, const char*> names[] = {
      {pc::kButtonLeft, "left"}, {pc::kButtonRight, "right"}, {pc::kButtonMiddle, "middle"}};
  for (const auto& [bit, name] : names) {
    if ((buttons & bit) == 0) continue;
    if (!text.empty()) text += "+";
    text += name;
  }
  return text.empty() ? "none" : text;
}

std::string StepText(const Step& step) {
  const std::string xy = std::to_string(step.x) + " " + std::to_string(step.y);
  switch (step.kind) {
    case StepKind::kMove:
      return "move " + xy;
    case StepKind::kDown:
      return "down " + ButtonsText(step.buttons);
    case StepKind::kUp:
      return "up " + ButtonsText(step.buttons);
    case StepKind::kKey:
      return KeyText(step.key);
    case StepKind::kLine:
      return "line " + step.text;
    case StepKind::kShot:
      return "shot " + step.text;
    case StepKind::kDump:
      return "dump " + step.text;
    case StepKind::kExpectPixel:
      return "expect-pixel " + xy + " " + std::to_string(step.value);
    case StepKind::kExpectTitle:
      return "expect-title " + step.text;
    case StepKind::kSettle:
      return "settle " + std::to_string(step.limit_ms);
    case StepKind::kEnd:
      return "end of script";
  }
  return "";
}

}  // namespace headless
