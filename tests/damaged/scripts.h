// Script pieces that drive the three programs through glyphplay: menu-bar
// presses, confirmations, typed names, and the dumps a row looks at.
#pragma once

#include <string>

namespace damaged {

// A name typed once the prompt is open, after `erase` backspaces that take
// back what the prompt offers, then Enter.
std::string TypeName(const std::string& name, int erase = 0);

// glyphora: more backspaces than its font-name prompt holds characters.
inline constexpr int kEraseAll = 40;

namespace glyphora {
// The banner box closed with a click on the background.
std::string Start();
std::string LoadFont(const std::string& name, int erase = 0);
std::string LoadPalette(const std::string& name);
std::string Save(const std::string& name, int erase = 0);
// The answer to the "Really?" menu that SAVE over another file opens:
// "YEAH!!!" or "NNNO...".
std::string Answer(bool yes);
// "message.dump" while a message box waits, then a click that closes it.
std::string DumpAndCloseMessage();
}  // namespace glyphora

namespace glyphora09 {
std::string Start();
std::string Load(const std::string& name);
std::string Save(const std::string& name);
// The answer to the confirmation box that SAVE over another file shows.
std::string Answer(bool yes);
// "message.dump" while a message waits, then Enter, which alone closes it.
std::string DumpAndCloseMessage();
}  // namespace glyphora09

namespace glyphcut {
// The sheet's name, width 8 and height 10, then the keys of the sample.
std::string Answers(const std::string& name);
}  // namespace glyphcut

// "screen.dump" and "screen.png" at one moment.
std::string DumpAndShot();

}  // namespace damaged
