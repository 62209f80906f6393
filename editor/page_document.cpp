#include "editor/page_document.h"

#include <algorithm>

#include "editor/resources/resources.h"
#include "editor/state.h"
#include "fonts/font.h"

namespace editor {

pc::PageDocument EditedFontDocument() {
  const EditorState& editor = Editor();
  const fonts::Font& font = editor.edited_font;
  const std::size_t size = std::min(
      font.bytes.size(), fonts::FontBytes(fonts::FontWidth(font), fonts::FontHeight(font)));
  pc::PageDocument document;
  document.bytes.assign(font.bytes.begin(), font.bytes.begin() + static_cast<std::ptrdiff_t>(size));
  const std::string& path = editor.kept_font_name;
  const std::size_t slash = path.rfind('/');
  document.name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (document.name.empty()) document.name = "untitled.fon";
  // The default palette is glyphkit's own: the exports are those of the
  // command line without --palette (a C header then holds no palette).
  if (editor.palette != DefaultPalette())
    document.palette.assign(editor.palette.begin(), editor.palette.end());
  return document;
}

}  // namespace editor
