// Completing and checking a file name's extension.
#include <gtest/gtest.h>

#include <string>

#include "fonts/file_name.h"
#include "fonts/text.h"

namespace {

TEST(FileNameExtension, CompletesCutsAndComparesExactly) {
  struct Case {
    std::string path, extension, after;
    bool result;
  };
  const Case cases[] = {
      {"name", "fon", "name.fon", true},
      {"", "fon", ".fon", true},
      {"name.fon", "fon", "name.fon", true},
      {"name.fonts", "fon", "name.fon", true},
      {"NAME.PAL", "pal", "NAME.PAL", false},  // case counts
      {"name.f", "fon", "name.f", false},
      {"name.", "fon", "name.", false},
      {"..\\pal\\x", "pal", "..\\p", false},  // the first "." decides
      {"a.b.cd", "b.c", "a.b.c", true},
      {"Čů.fon", "fon", "Čů.fon", true},
      {std::string(254, 'n'), "fon", std::string(254, 'n') + ".", false},  // no room
      {std::string(255, 'n'), "fon", std::string(255, 'n'), false},
  };
  for (const Case& c : cases) {
    fonts::Text path = fonts::MakeText(c.path);
    const fonts::Text extension = fonts::MakeText(c.extension);
    fonts::CompleteExtension(path, extension);
    EXPECT_EQ(fonts::ExtensionIs(path, extension), c.result) << c.path;
    EXPECT_EQ(fonts::TextToUtf8(path), c.after) << c.path;
  }
}

}  // namespace
