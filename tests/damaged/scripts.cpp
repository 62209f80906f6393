#include "scripts.h"

namespace damaged {

namespace {

// Dialogs open after the click sound of the press that opened them.
constexpr const char* kDialogOpens = "wait 300\n";

}  // namespace

std::string TypeName(const std::string& name, int erase) {
  std::string script;
  for (int i = 0; i < erase; ++i) script += "key backspace\nwait 50\n";
  if (!name.empty()) script += "type " + name + "\n";
  return script + "wait 60\nkey enter\n";
}

std::string DumpAndShot() {
  return "dump @/screen.dump\nshot @/screen.png\n";
}

namespace glyphora {

namespace {
// The Load cell of the menu bar, then the Load menu at (150, 20).
constexpr const char* kLoadMenu = "click 260 18\nwait 300\n";
constexpr const char* kFontItem = "click 160 37\n";
constexpr const char* kPaletteItem = "click 160 61\n";
// "YEAH!!!" of the "Really?" menu.
constexpr const char* kYeah = "wait 300\nclick 180 38\n";
constexpr const char* kNnno = "wait 300\nclick 180 50\n";
constexpr const char* kSaveCell = "click 260 30\n";
}  // namespace

std::string Start() {
  return "wait 100\nclick 230 62\nwait 50\n";
}

std::string LoadFont(const std::string& name, int erase) {
  return std::string(kLoadMenu) + kFontItem + kYeah + kDialogOpens + TypeName(name, erase) +
         "wait 1000\n";
}

std::string LoadPalette(const std::string& name) {
  return std::string(kLoadMenu) + kPaletteItem + kYeah + kDialogOpens + TypeName(name) +
         "wait 1000\n";
}

std::string Save(const std::string& name, int erase) {
  return std::string(kSaveCell) + kDialogOpens + TypeName(name, erase) + "wait 1000\n";
}

std::string Answer(bool yes) {
  return std::string(yes ? kYeah : kNnno) + "wait 1000\n";
}

std::string DumpAndCloseMessage() {
  return "dump @/message.dump\nclick 230 62\nwait 100\n";
}

}  // namespace glyphora

namespace glyphora09 {

namespace {
// The fixed boxes wait for a press once their click sound is over.
constexpr const char* kBoxWaits = "wait 150\n";
constexpr const char* kLoadCell = "click 260 17\n";
constexpr const char* kSaveCell = "click 260 29\n";
constexpr const char* kYeah = "click 220 17\n";
constexpr const char* kNnno = "click 220 29\n";
}  // namespace

std::string Start() {
  return "wait 20\n";
}

std::string Load(const std::string& name) {
  return std::string(kLoadCell) + kBoxWaits + kYeah + kBoxWaits + TypeName(name) + "wait 200\n";
}

std::string Save(const std::string& name) {
  return std::string(kSaveCell) + kBoxWaits + TypeName(name) + "wait 200\n";
}

std::string Answer(bool yes) {
  return std::string(kBoxWaits) + (yes ? kYeah : kNnno) + "wait 200\n";
}

std::string DumpAndCloseMessage() {
  return "dump @/message.dump\nkey enter\nwait 100\n";
}

}  // namespace glyphora09

namespace glyphcut {

std::string Answers(const std::string& name) {
  return "line " + name + "\nline 8\nline 10\nwait 100\nkey enter\nwait 100\nkey 32\nwait 10\n";
}

}  // namespace glyphcut

}  // namespace damaged
