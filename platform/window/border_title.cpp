#include "platform/window/border_title.h"

#include <algorithm>
#include <vector>

namespace window {

namespace {

int LineWidth(const fonts::Font& font, std::span<const std::uint8_t> codes, int scale) {
  int width = 0;
  for (const std::uint8_t code : codes) width += fonts::AdvanceWidth(font, code) * scale;
  return width;
}

// Fills the part of rect that lies in the target.
void FillRect(const frames::PixelRect& rect, std::uint32_t pixel,
              const frames::PixelTarget& target) {
  const int left = std::max(0, rect.left), right = std::min(target.width, rect.left + rect.width);
  const int top = std::max(0, rect.top), bottom = std::min(target.height, rect.top + rect.height);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      target.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(target.pitch) +
                    static_cast<std::size_t>(x)] = pixel;
    }
  }
}

frames::PixelRect Intersection(const frames::PixelRect& a, const frames::PixelRect& b) {
  const int left = std::max(a.left, b.left), top = std::max(a.top, b.top);
  const int right = std::min(a.left + a.width, b.left + b.width);
  const int bottom = std::min(a.top + a.height, b.top + b.height);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace

std::optional<fonts::Font> BorderFontFromBytes(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 2 || !fonts::IsFontSize(bytes[0], bytes[1])) return std::nullopt;
  const std::size_t size = fonts::FontBytes(bytes[0], bytes[1]);
  if (bytes.size() < size) return std::nullopt;
  const auto font_bytes = bytes.first(size);
  return fonts::Font{std::vector<std::uint8_t>(font_bytes.begin(), font_bytes.end())};
}

std::optional<BorderLine> PlaceBorderLine(const fonts::Font& font,
                                          std::span<const std::uint8_t> codes,
                                          const frames::Letterbox& box, int window_width,
                                          int window_height) {
  int scale = std::max(1, box.width / pc::kScreenWidth);
  while (scale > 1 && LineWidth(font, codes, scale) > window_width) --scale;
  const int line_height = fonts::FontHeight(font) * scale;
  const int width = std::min(LineWidth(font, codes, scale), window_width);
  if (width <= 0) return std::nullopt;
  const int below_top = std::max(0, box.top + box.height);
  const int below = window_height - below_top;
  const int above = std::min(box.top, window_height);
  int top = 0;
  if (below >= line_height) {
    top = below_top + (below - line_height) / 2;
  } else if (above >= line_height) {
    top = (above - line_height) / 2;
  } else {
    return std::nullopt;
  }
  return BorderLine{{(window_width - width) / 2, top, width, line_height}, scale};
}

void DrawBorderLine(const fonts::Font& font, std::span<const std::uint8_t> codes,
                    const BorderLine& line, const frames::ColourTable& colours,
                    std::uint32_t border, const frames::PixelTarget& target) {
  const frames::PixelRect& rect = line.rect;
  const frames::PixelRect clip = Intersection(rect, {0, 0, target.width, target.height});
  if (clip.width == 0 || clip.height == 0) return;
  if (static_cast<std::size_t>(target.pitch) * static_cast<std::size_t>(target.height) >
      target.pixels.size()) {
    return;
  }
  FillRect(clip, border, target);
  const int scale = line.scale;
  const int width = fonts::FontWidth(font), height = fonts::FontHeight(font);
  const std::uint8_t background = fonts::BackgroundColour(font);
  int pen = rect.left;
  for (const std::uint8_t code : codes) {
    const std::span<const std::uint8_t> glyph = fonts::Glyph(font, code);
    if (glyph.empty()) continue;  // a code outside the font
    std::size_t at = 0;           // the glyph's pixels, row by row
    for (int gy = 0; gy < height; ++gy) {
      for (int gx = 0; gx < width; ++gx) {
        const std::uint8_t pixel = glyph[at++];
        if (pixel == background) continue;
        const frames::PixelRect square =
            Intersection({pen + gx * scale, rect.top + gy * scale, scale, scale}, clip);
        FillRect(square, colours[pixel], target);
      }
    }
    pen += fonts::AdvanceWidth(font, code) * scale;
  }
}

}  // namespace window
