// Text from files and command lines made safe to show on a terminal, where a
// control byte would move the cursor, ring the bell or start an escape
// sequence.
#pragma once

#include <string>
#include <string_view>

namespace fonts {

// The text with every control character (C0, DEL, and C1 in UTF-8) and every
// byte that is not part of a UTF-8 character written out as an escape: "\n",
// "\r", "\t", else "\xNN" for each of its bytes. Other characters, the
// backslash among them, stay as they are.
std::string PrintableText(std::string_view text);

}  // namespace fonts
