#include "editor/key_commands.h"

#include <optional>
#include <string>

#include "editor/commands.h"
#include "editor/font_edits.h"
#include "editor/guides.h"
#include "editor/history.h"
#include "editor/state.h"
#include "fonts/font.h"
#include "screen/input.h"

namespace editor {

namespace {

// The scan codes of the keys without a character that the loop takes.
constexpr std::uint8_t kScanUp = 72;
constexpr std::uint8_t kScanDown = 80;
constexpr std::uint8_t kScanLeft = 75;
constexpr std::uint8_t kScanRight = 77;
constexpr std::uint8_t kScanPageUp = 73;
constexpr std::uint8_t kScanPageDown = 81;

void ShowCharacter(std::uint8_t code) {
  if (code == Editor().current_character) return;
  screen::MouseHide();
  MakeCharacterCurrent(code);
  screen::MouseShow();
}

std::uint8_t NextCode(std::uint8_t code, int step) {
  const int count = fonts::kLastCode - fonts::kFirstCode + 1;
  const int index = (code - fonts::kFirstCode + step + count) % count;
  return static_cast<std::uint8_t>(fonts::kFirstCode + index);
}

// One step of the arrow pad, as its own gesture.
void ShiftByKey(Direction direction) {
  BeginGesture();
  NameGesture("shift");
  RotateCurrentGlyph(direction);
  EndGesture();
}

// The title says what the step did, or that there was none.
void NoteStep(const std::optional<std::string>& name, const char* done, const char* none) {
  Editor().title_note = name ? std::string(done) + ": " + *name : none;
}

void RunScanKey(std::uint8_t scan) {
  switch (scan) {
    case kScanUp:
      ShiftByKey(Direction::kUp);
      break;
    case kScanDown:
      ShiftByKey(Direction::kDown);
      break;
    case kScanLeft:
      ShiftByKey(Direction::kLeft);
      break;
    case kScanRight:
      ShiftByKey(Direction::kRight);
      break;
    case kScanPageUp:
      ShowCharacter(NextCode(Editor().current_character, -1));
      break;
    case kScanPageDown:
      ShowCharacter(NextCode(Editor().current_character, 1));
      break;
    default:
      break;
  }
}

void RunCharacterKey(std::uint8_t character) {
  if (character == kCtrlZ) {
    NoteStep(StepBack(), "undone", "nothing to undo");
  } else if (character == kCtrlY) {
    NoteStep(StepForth(), "redone", "nothing to redo");
  } else if (character == kCtrlG) {
    ToggleGuides();
  } else if (character >= fonts::kFirstCode && character <= fonts::kLastCode) {
    ShowCharacter(character);
  }
}

}  // namespace

// The note of a step back or forth stays until the next command.
void RunKeyCommand() {
  Editor().title_note.clear();
  const std::uint8_t character = screen::TakeKey();
  if (character == 0) {
    RunScanKey(screen::TakeKey());
  } else {
    RunCharacterKey(character);
  }
}

void DropTypedAhead() {
  while (screen::KeyWaiting()) screen::TakeKey();
}

}  // namespace editor
