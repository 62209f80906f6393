// Draws the interface font on the headless screen in the default palette, all
// 138 glyphs in a grid above a few lines of menu and Czech text, and writes
// the screen as a PNG for a look at the glyphs (scale it up to view).
//
//   render_interface_font OUT.png
#include <cstdio>
#include <string_view>

#include "editor/resources/font_shading.h"
#include "editor/resources/resources.h"
#include "fonts/font.h"
#include "fonts/text.h"
#include "platform/headless/headless.h"
#include "screen/framebuffer.h"
#include "screen/text_drawing.h"
#include "tools/script.h"

namespace {

constexpr int kColumns = 16;
constexpr int kCellWidth = 9;  // glyph plus a grid line and a gap
constexpr int kCellHeight = 13;
constexpr int kGridColour = 8;                          // dark grey
constexpr int kSampleLeft = kColumns * kCellWidth + 8;  // right of the grid
constexpr int kSampleTop = 2;
constexpr int kSampleLineHeight = 12;

constexpr std::string_view kSamples[] = {
    "QUIT  COPY  LOAD  SWAP", "SAVE CLEAR FONT COLOR", "UNDO DOS.. GLYPHORA",
    "Soubor není typu PAL",   "Příliš žluťoučký kůň",  "úpěl ďábelské ódy.",
    "PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ",   "ÚPĚL ĎÁBELSKÉ ÓDY!",    "ÄäÖöÜüĹĺĽľÔôŇňŮůŘřÉé",
};

void DrawGlyphGrid() {
  screen::FillRect(kColumns * kCellWidth + 1, 9 * kCellHeight + 1, 0, 0, kGridColour);
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    const int index = code - fonts::kFirstCode;
    const int x = (index % kColumns) * kCellWidth + 1;
    const int y = (index / kColumns) * kCellHeight + 1;
    screen::FillRect(kCellWidth - 1, kCellHeight - 1, x, y, editor::kFontBackgroundColour);
    screen::DrawGlyph(x + 1, y + 1, static_cast<std::uint8_t>(code));
  }
}

void DrawSamples() {
  for (int i = 0; const std::string_view sample : kSamples) {
    screen::SetTextPos(kSampleLeft, kSampleTop + kSampleLineHeight * i++);
    screen::DrawText(fonts::MakeText(sample));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: render_interface_font OUT.png\n");
    return 2;
  }
  headless::Reset();
  headless::Schedule(glyphplay::ParseScript("wait 100000\n").steps);
  screen::EnterGraphicsMode();
  screen::SetPalette(editor::DefaultPalette(), screen::PaletteTiming::kOneRun);
  screen::ClearScreen(editor::kFontBackgroundColour);
  fonts::SelectFont(editor::InterfaceFont());
  DrawGlyphGrid();
  DrawSamples();
  if (!headless::WriteScreenPng(argv[1])) {
    std::fprintf(stderr, "render_interface_font: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
