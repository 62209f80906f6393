#include "platform/window/border_title.h"

#include <algorithm>

namespace window {

namespace {

constexpr int kFirstCode = 32;
constexpr int kCodes = 138;
constexpr int kMaxFontWidth = 14;
constexpr int kMaxFontHeight = 17;
constexpr std::size_t kHeaderBytes = 2 + kCodes;

bool InFont(std::uint8_t code) {
  return code >= kFirstCode && code < kFirstCode + kCodes;
}

int LineWidth(const BorderFont& font, std::span<const std::uint8_t> codes, int scale) {
  int width = 0;
  for (const std::uint8_t code : codes) {
    if (InFont(code)) width += font.advances[static_cast<std::size_t>(code - kFirstCode)] * scale;
  }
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

std::optional<BorderFont> BorderFontFromBytes(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kHeaderBytes) return std::nullopt;
  BorderFont font;
  font.width = bytes[0];
  font.height = bytes[1];
  if (font.width < 1 || font.width > kMaxFontWidth || font.height < 1 ||
      font.height > kMaxFontHeight) {
    return std::nullopt;
  }
  const std::size_t glyph_bytes = std::size_t{kCodes} * static_cast<std::size_t>(font.width) *
                                  static_cast<std::size_t>(font.height);
  if (bytes.size() < kHeaderBytes + glyph_bytes) return std::nullopt;
  font.advances.assign(bytes.begin() + 2, bytes.begin() + kHeaderBytes);
  const auto glyphs = bytes.subspan(kHeaderBytes, glyph_bytes);
  font.glyphs.assign(glyphs.begin(), glyphs.end());
  font.background = font.glyphs[0];
  return font;
}

std::optional<BorderLine> PlaceBorderLine(const BorderFont& font,
                                          std::span<const std::uint8_t> codes,
                                          const frames::Letterbox& box, int window_width,
                                          int window_height) {
  int scale = std::max(1, box.width / pc::kScreenWidth);
  while (scale > 1 && LineWidth(font, codes, scale) > window_width) --scale;
  const int line_height = font.height * scale;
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

void DrawBorderLine(const BorderFont& font, std::span<const std::uint8_t> codes,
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
  int pen = rect.left;
  for (const std::uint8_t code : codes) {
    if (!InFont(code)) continue;
    const auto index = static_cast<std::size_t>(code - kFirstCode);
    const std::size_t glyph_size =
        static_cast<std::size_t>(font.width) * static_cast<std::size_t>(font.height);
    for (int gy = 0; gy < font.height; ++gy) {
      for (int gx = 0; gx < font.width; ++gx) {
        const std::uint8_t pixel =
            font.glyphs[index * glyph_size + static_cast<std::size_t>(gy * font.width + gx)];
        if (pixel == font.background) continue;
        const frames::PixelRect square =
            Intersection({pen + gx * scale, rect.top + gy * scale, scale, scale}, clip);
        FillRect(square, colours[pixel], target);
      }
    }
    pen += font.advances[index] * scale;
  }
}

}  // namespace window
