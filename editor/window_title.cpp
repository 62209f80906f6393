#include "editor/window_title.h"

#include "editor/state.h"
#include "platform/pc.h"

namespace editor {

namespace {

// The main loop asks for the title on every pass; the window hears of it only
// when it changes.
void SetTitle(std::string_view title) {
  std::string& shown = Editor().window_title;
  if (title == shown) return;
  shown = title;
  pc::SetWindowTitle(title);
}

}  // namespace

std::string FontTitle() {
  const EditorState& state = Editor();
  std::string title(state.profile.program_name);
  title += " \u2014 ";
  title += state.kept_font_name.empty() ? "untitled" : state.kept_font_name;
  if (EditedFontIsModified()) title += '*';
  return title;
}

void ShowFontTitle() {
  SetTitle(FontTitle());
}

void ShowWaitingTitle(std::string_view what) {
  SetTitle(what);
}

}  // namespace editor
