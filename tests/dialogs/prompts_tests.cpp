// The one-line prompts of both editors.
#include <string>

#include "dialog_fixture.h"
#include "dialogs/prompts.h"
#include "screen/text_entry.h"

namespace dialog_tests {
namespace {

enum class Prompt { kPalette, kFontName, kLabelled, kLabelled09, kFileName09 };

struct Geometry {
  const char* what;
  Prompt prompt;
  const char* label;
  int limit;  // the answer's length on entry
  int x, width;
  int cursor_x;  // where the first cursor is drawn, on row 55
};

void OpenPrompt(Prompt prompt, const char* label, fonts::Text& answer) {
  switch (prompt) {
    case Prompt::kPalette:
      dialogs::PalettePrompt(answer);
      break;
    case Prompt::kFontName:
      dialogs::FontNamePrompt(answer);
      break;
    case Prompt::kLabelled:
      dialogs::LabelledPrompt(fonts::MakeText(label), answer);
      break;
    case Prompt::kLabelled09:
      dialogs::LabelledPrompt(fonts::MakeText(label), answer, dialogs::kPlainPrompt);
      break;
    case Prompt::kFileName09:
      dialogs::FileNamePrompt(answer, dialogs::kPlainPrompt);
      break;
  }
}

bool EditorForm(Prompt prompt) {
  return prompt != Prompt::kLabelled09 && prompt != Prompt::kFileName09;
}

using Prompts = DialogTest;

// Escape, or Enter on an empty name, leaves a file-name prompt: false, the
// answer as it was on entry, the screen as it was. The labelled prompt is
// left with Escape where the caller asks; an empty answer is an answer there.
TEST_F(Prompts, EscapeAndAnEmptyNameCancelTheFileNamePrompts) {
  struct Case {
    const char* what;
    Prompt prompt;
    const char* keys;
    bool answered;
  } cases[] = {
      {"palette name, Escape", Prompt::kPalette, "type x.pal\nkey escape\n", false},
      {"palette name, empty", Prompt::kPalette, "key enter\n", false},
      {"palette name, typed", Prompt::kPalette, "type x.pal\nkey enter\n", true},
      {"font name, Escape", Prompt::kFontName, "type x\nkey escape\n", false},
      {"font name, emptied", Prompt::kFontName,
       "key backspace\nwait 60\nkey backspace\nwait 60\nkey backspace\nwait 60\nkey enter\n",
       false},
      {"glyphora09 file name, Escape", Prompt::kFileName09, "type x\nkey escape\n", false},
      {"glyphora09 file name, empty", Prompt::kFileName09, "key enter\n", false},
  };
  for (const Case& c : cases) {
    SetUp();
    Play(std::string("wait 10\n") + c.keys + "wait 10\n");
    fonts::Text answer = fonts::MakeText("old");
    if (c.prompt == Prompt::kFileName09) answer.length = 40;
    const fonts::Text before = answer;
    bool answered = false;
    switch (c.prompt) {
      case Prompt::kPalette:
        answered = dialogs::PalettePrompt(answer);
        break;
      case Prompt::kFontName:
        answered = dialogs::FontNamePrompt(answer);
        break;
      default:
        answered = dialogs::FileNamePrompt(answer, dialogs::kPlainPrompt);
        break;
    }
    EXPECT_EQ(answered, c.answered) << c.what;
    if (!c.answered) {
      EXPECT_EQ(answer.length, before.length) << c.what;
      EXPECT_EQ(answer.codes, before.codes) << c.what;
    }
    EXPECT_TRUE(ScreenIsPattern()) << c.what;
  }

  SetUp();
  Play("wait 10\nkey escape\nwait 50\nkey enter\nwait 10\n");
  fonts::Text number;
  number.length = 2;
  EXPECT_FALSE(dialogs::LabelledPrompt(fonts::MakeText("New width:"), number,
                                       dialogs::kRingedPrompt, screen::EscapeKey::kEndsLine));
  number.length = 2;
  EXPECT_TRUE(dialogs::LabelledPrompt(fonts::MakeText("New width:"), number));
  EXPECT_EQ(number.length, 0);
}

TEST_F(Prompts, BoxesAreCentredAtRow50) {
  const Geometry cases[] = {
      {"palette name", Prompt::kPalette, "", 0, 47, 225, 52},
      {"font name", Prompt::kFontName, "", 0, 30, 260, 35},
      {"New width:", Prompt::kLabelled, "New width:", 2, 110, 99, 115 + 70},
      {"New height:", Prompt::kLabelled, "New height:", 2, 107, 106, 112 + 77},
      {"glyphora09 file name", Prompt::kFileName09, "", 40, 12, 295, 17},
      {"glyphora09 message", Prompt::kLabelled09, "Really?", 0, 128, 64, 133 + 49},
  };
  for (const Geometry& c : cases) {
    SetUp();
    fonts::Text answer;
    answer.length = static_cast<std::uint8_t>(c.limit);
    ASSERT_TRUE(StillOpen([&] { OpenPrompt(c.prompt, c.label, answer); })) << c.what;

    const int right = c.x + c.width - 1;
    const std::uint8_t border = EditorForm(c.prompt) ? 25 : 20;
    const std::uint8_t ring = EditorForm(c.prompt) ? 30 : 20;
    for (auto [x, y] : {std::pair{c.x, 50}, {right, 68}, {c.x + 1, 51}, {right - 1, 67}})
      EXPECT_EQ(At(x, y), border) << c.what << " " << x << "," << y;
    EXPECT_EQ(At(c.x + 2, 52), ring) << c.what;
    EXPECT_EQ(At(right - 2, 66), ring) << c.what;
    EXPECT_EQ(At(c.x + 3, 53), 64) << c.what;
    EXPECT_EQ(At(right - 3, 65), 64) << c.what;
    EXPECT_EQ(ChangedOutside(c.x, 50, c.width, 19), 0) << c.what;

    if (c.label[0] != '\0') {
      EXPECT_EQ(At(c.x + 5, 55), c.label[0]) << c.what;
    }
    EXPECT_EQ(At(c.cursor_x, 55), fonts::kCursorCode) << c.what;
    EXPECT_EQ(At(c.cursor_x + 6, 55), fonts::kCursorCode) << c.what;
    EXPECT_NE(At(c.cursor_x - 1, 55), fonts::kCursorCode) << c.what;
    // The editor's prompts hide the pointer while open; glyphora09's leave it.
    EXPECT_EQ(PointerCounter(), EditorForm(c.prompt) ? -2 : -1) << c.what;
  }
}

const std::string kThirtyOne = "abcdefghijklmnopqrstuvwxyzABCDE";

TEST_F(Prompts, PaletteNameTakesThirtyCharactersWhateverTheAnswersLength) {
  fonts::Text answer = fonts::MakeText("xy");
  Play("wait 10\ntype " + kThirtyOne + "\nwait 10\n");
  ASSERT_TRUE(StillOpen([&] { dialogs::PalettePrompt(answer); }));
  // The cursor after 30 characters is the last seven columns of the interior.
  EXPECT_EQ(At(262, 55), fonts::kCursorCode);
  EXPECT_EQ(At(268, 55), fonts::kCursorCode);
  EXPECT_EQ(At(269, 55), 30);
  EXPECT_EQ(At(255, 55), 'D');

  SetUp();
  answer = fonts::MakeText("xy");
  Play("wait 10\ntype " + kThirtyOne + "\nwait 50\nkey enter\nwait 10\n");
  dialogs::PalettePrompt(answer);
  EXPECT_EQ(fonts::TextToUtf8(answer), kThirtyOne.substr(0, 30));
  EXPECT_TRUE(ScreenIsPattern());
  EXPECT_TRUE(EditedFontCurrent());
  EXPECT_EQ(PointerCounter(), -1);
}

// The remembered name is offered marked in inverse colours (its glyphs'
// background in 150, their ink in the background colour): Enter takes it, the
// first typed character replaces it, and Backspace takes it away whole.
TEST_F(Prompts, FontNameOffersTheRememberedName) {
  fonts::Text name = fonts::MakeText("old.fon");
  ASSERT_TRUE(StillOpen([&] { dialogs::FontNamePrompt(name); }));
  for (const int x : {35, 35 + 42}) {
    EXPECT_EQ(At(x, 55), kInterfaceBackground) << x;  // the glyph's edge of ink
    EXPECT_EQ(At(x + 1, 56), 150) << x;               // its background
  }
  EXPECT_EQ(At(35 + 49, 55), fonts::kCursorCode);

  struct Case {
    std::string remembered, typed, result;
  };
  const Case cases[] = {
      {"old.fon", "", "old.fon"},
      {"h1font.fon", "type copy2", "copy2"},
      {"old.fon", "key backspace\nwait 50\ntype new", "new"},
      {"old.fon", "key backspace\nwait 50\nkey backspace\nwait 50\ntype ab", "ab"},
      {"ab", "type x\nwait 50\nkey backspace\nwait 50\ntype yz", "yz"},
      {"old.fon", std::string("type ") + std::string(36, 'b'), std::string(34, 'b')},  // limit 34
      {"", "type new", "new"},
  };
  for (const Case& c : cases) {
    SetUp();
    name = fonts::MakeText(c.remembered);
    Play("wait 10\n" + c.typed + "\nwait 50\nkey enter\nwait 10\n");
    dialogs::FontNamePrompt(name);
    EXPECT_EQ(fonts::TextToUtf8(name), c.result) << c.remembered << " / " << c.typed;
    EXPECT_TRUE(ScreenIsPattern()) << c.remembered;
    EXPECT_TRUE(EditedFontCurrent()) << c.remembered;
    EXPECT_EQ(PointerCounter(), -1) << c.remembered;
  }
}

// Typing over the offered name leaves none of its marked glyphs in the box:
// the typed character and the cursor where it began, the box's interior
// after them.
TEST_F(Prompts, TheOfferedNameLeavesNoTraceOnceReplaced) {
  for (const std::string keys : {"type x", "key backspace"}) {
    SetUp();
    fonts::Text name = fonts::MakeText("old.fon");
    Play("wait 10\n" + keys + "\nwait 10\n");
    ASSERT_TRUE(StillOpen([&] { dialogs::FontNamePrompt(name); }));
    const int cursor_x = keys == "type x" ? 42 : 35;
    EXPECT_EQ(At(cursor_x, 55), fonts::kCursorCode) << keys;
    for (int x = cursor_x + 7; x < 35 + 56; ++x) {
      for (int y = 55; y < 66; ++y) ASSERT_EQ(At(x, y), kInterfaceBackground) << keys << x << y;
    }
  }
}

// A remembered name longer than the box has room for (a path given on the
// command line, a long name that SAVE completed with ".fon") shows its end,
// as much as could be typed, with the cursor after it: nothing is drawn
// outside the box, before a key or after one, and Enter takes it whole.
TEST_F(Prompts, ALongRememberedNameStaysInsideTheBox) {
  const std::string remembered = "/home/someone/projects/fonts/hero-12x16.fon";  // 43
  for (const std::string keys : {"", "type x", "key backspace"}) {
    SetUp();
    fonts::Text name = fonts::MakeText(remembered);
    Play("wait 10\n" + keys + "\nwait 10\n");
    ASSERT_TRUE(StillOpen([&] { dialogs::FontNamePrompt(name); })) << keys;
    EXPECT_EQ(ChangedOutside(30, 50, 260, 19), 0) << keys;
    const int cursor_x = keys.empty() ? 35 + 34 * 7 : keys == "type x" ? 42 : 35;
    EXPECT_EQ(At(cursor_x, 55), fonts::kCursorCode) << keys;
  }
  SetUp();
  fonts::Text name = fonts::MakeText(remembered);
  Play("wait 10\nkey enter\nwait 10\n");
  ASSERT_TRUE(dialogs::FontNamePrompt(name));
  EXPECT_EQ(fonts::TextToUtf8(name), remembered);
  EXPECT_TRUE(ScreenIsPattern());
}

TEST_F(Prompts, LimitsComeFromTheAnswersLengthOnEntry) {
  struct Case {
    Prompt prompt;
    const char* label;
    int limit;
    std::string typed, result;
  };
  const Case cases[] = {
      {Prompt::kLabelled, "New width:", 2, "123", "12"},
      {Prompt::kLabelled09, "New width:", 2, "123", "12"},
      {Prompt::kFileName09, "", 40, std::string(41, 'f'), std::string(40, 'f')},
      {Prompt::kLabelled09, "message", 0, "abc", ""},
  };
  for (const Case& c : cases) {
    SetUp();
    fonts::Text answer;
    answer.length = static_cast<std::uint8_t>(c.limit);
    Play("wait 10\ntype " + c.typed + "\nwait 50\nkey enter\nwait 10\n");
    OpenPrompt(c.prompt, c.label, answer);
    EXPECT_EQ(fonts::TextToUtf8(answer), c.result) << c.label << " " << c.limit;
    EXPECT_TRUE(ScreenIsPattern()) << c.label << " " << c.limit;
    EXPECT_TRUE(EditedFontCurrent()) << c.label << " " << c.limit;
    EXPECT_EQ(PointerCounter(), -1) << c.label << " " << c.limit;
  }
}

// glyphora09 shows a message as a labelled prompt whose entry has length 0:
// the mouse and every key but Enter leave it open and unchanged.
TEST_F(Prompts, AMessageOfGlyphora09ClosesOnlyOnEnter) {
  const fonts::Text message = fonts::MakeText("Soubor nenalezen");
  const std::string others =
      "wait 10\ntype abc\nwait 50\nkey escape\nwait 50\nkey backspace\nwait 50\n"
      "click 100 55\nwait 50\n";
  fonts::Text entry;
  Play(others);
  ASSERT_TRUE(StillOpen([&] { dialogs::LabelledPrompt(message, entry, dialogs::kPlainPrompt); }));
  // 16 characters: the box is 127 wide at x = 96, the cursor fills the last
  // seven columns of the interior.
  const int cursor = 96 + 5 + 16 * 7;
  EXPECT_EQ(At(cursor, 55), fonts::kCursorCode);
  EXPECT_EQ(At(cursor + 6, 55), fonts::kCursorCode);
  EXPECT_EQ(At(cursor + 7, 55), 20);
  EXPECT_EQ(At(cursor - 7, 55), 'n');
  EXPECT_EQ(ChangedOutside(96, 50, 127, 19), 0);

  SetUp();
  entry.length = 0;
  Play(others + "key enter\nwait 10\n");
  dialogs::LabelledPrompt(message, entry, dialogs::kPlainPrompt);
  EXPECT_EQ(entry.length, 0);
  EXPECT_TRUE(ScreenIsPattern());
  EXPECT_TRUE(EditedFontCurrent());
}

}  // namespace
}  // namespace dialog_tests
