/*
 * Fills both rectangles with one colour, so the column they share, x 196, may be painted twice.
 */
#include "editor/size_areas.h"

#include "editor/panels.h"
#include "screen/framebuffer.h"

namespace editor {

void ClearTableAndGridAreas() {
  for (const ScreenRect& area : {kTableArea, kGridArea}) {
    screen::FillRect(RectWidth(area), RectHeight(area), area.left, area.top, kScreenBackground);
  }
}

}  // namespace editor
