// The menu bar: ten cells of commands at the top right of the screen.
#pragma once

namespace editor {

// The five rows of labels in the interface font and the lines between the
// cells; leaves the edited font current.
void DrawMenuBar();

}  // namespace editor
