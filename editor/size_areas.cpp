#include "editor/size_areas.h"

#include "editor/panels.h"
#include "screen/framebuffer.h"

namespace editor {

namespace {

constexpr int kTableAreaWidth = 197;
constexpr int kTableAreaHeight = 200;
constexpr int kGridAreaLeft = 196;
constexpr int kGridAreaTop = 105;
constexpr int kGridAreaWidth = 80;
constexpr int kGridAreaHeight = 94;

}  // namespace

void ClearTableAndGridAreas() {
  screen::FillRect(kTableAreaWidth, kTableAreaHeight, 0, 0, kScreenBackground);
  screen::FillRect(kGridAreaWidth, kGridAreaHeight, kGridAreaLeft, kGridAreaTop, kScreenBackground);
}

}  // namespace editor
