// Preview and Try: the edited font alone on a screen of its background colour.
#include "dialogs/message_box.h"
#include "editor/commands.h"
#include "editor/state.h"
#include "screen/framebuffer.h"
#include "screen/input.h"
#include "screen/text_drawing.h"
#include "screen/text_entry.h"

namespace editor {

namespace {

constexpr int kPreviewColumns = 20;
constexpr std::uint8_t kTryLimit = 250;

void ClearToFontBackground() {
  screen::MouseHide();
  screen::ClearScreen(fonts::BackgroundColour(Editor().edited_font));
}

}  // namespace

void DrawFontSheet() {
  ClearToFontBackground();
  // The glyph size, not the advance widths, sets the sheet's grid.
  const int width = fonts::CurrentWidth();
  const int height = fonts::CurrentHeight();
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    const int cell = code - fonts::kFirstCode;
    screen::DrawGlyph(width * (cell % kPreviewColumns), height * (cell / kPreviewColumns),
                      static_cast<std::uint8_t>(code));
  }
}

void PreviewFont() {
  DrawFontSheet();
  dialogs::WaitClickOrKey();
  RepaintScreen();
}

void TryFont() {
  ClearToFontBackground();
  screen::SetTextPos(0, 0);
  auto& line = Editor().text_buffer;
  line.length = kTryLimit;
  screen::ReadText(line, screen::EscapeKey::kEndsLine);  // Escape ends it as Enter does
  RepaintScreen();
}

}  // namespace editor
