// make_icon [--maskable] SIZE FILE: the programs' icon, SIZE x SIZE pixels,
// as a PNG: the interface font's own "A" in the default palette's colours,
// cut to its strokes and shadow, enlarged by the largest whole factor that
// fits (each pixel a square block, nothing blurred) and centred on a
// see-through background. The maskable form, which a phone cuts to its own
// shape, is opaque black and keeps the letter inside the middle circle of
// four fifths of the icon's width that every such shape leaves.
#include <algorithm>
#include <charconv>
#include <iostream>
#include <string>
#include <string_view>

#include "editor/resources/resources.h"
#include "files/files.h"
#include "fonts/font.h"
#include "pictures/indexed_image.h"
#include "pictures/palette.h"
#include "pictures/png.h"

namespace {

constexpr int kLetter = 'A';
constexpr std::uint8_t kBackground = 64;  // the interface font's background colour
constexpr std::uint8_t kBlack = 0;        // the default palette's black

struct Box {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty when right < left
};

// The smallest box around the pixels that are not background.
Box InkBox(const pictures::IndexedImage& glyph) {
  Box box{glyph.width, glyph.height, -1, -1};
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      if (pictures::IndexAt(glyph, x, y) == kBackground) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
             std::max(box.bottom, y)};
    }
  }
  return box;
}

pictures::IndexedImage LetterGlyph() {
  const fonts::Font& font = editor::InterfaceFont();
  const int width = fonts::FontWidth(font), height = fonts::FontHeight(font);
  pictures::IndexedImage glyph = pictures::MakeIndexedImage(width, height);
  const std::size_t offset = fonts::GlyphOffset(kLetter, width, height);
  std::copy_n(font.bytes.begin() + static_cast<std::ptrdiff_t>(offset), width * height,
              glyph.indices.begin());
  glyph.colours = pictures::ShownColours(editor::DefaultPalette());
  return glyph;
}

// The letter's box fits where it is safe from any mask: the whole icon, or
// for a maskable one a circle of 0.4 * size around the middle, so the box's
// diagonal is at most 0.8 * size.
int LargestFactor(int size, int ink_width, int ink_height, bool maskable) {
  int factor = std::max(1, std::min(size / ink_width, size / ink_height));
  const auto diagonal_squared = [&](int f) {
    return f * f * (ink_width * ink_width + ink_height * ink_height);
  };
  while (maskable && factor > 1 && 25 * diagonal_squared(factor) > 16 * size * size) --factor;
  return factor;
}

pictures::IndexedImage Icon(int size, bool maskable) {
  const pictures::IndexedImage glyph = LetterGlyph();
  const Box ink = InkBox(glyph);
  const int ink_width = ink.right - ink.left + 1, ink_height = ink.bottom - ink.top + 1;
  const int factor = LargestFactor(size, ink_width, ink_height, maskable);
  pictures::IndexedImage icon =
      pictures::MakeIndexedImage(size, size, maskable ? kBlack : kBackground);
  icon.colours = glyph.colours;
  if (!maskable) icon.transparent = kBackground;
  const int left = (size - ink_width * factor) / 2, top = (size - ink_height * factor) / 2;
  for (int y = 0; y < ink_height * factor; ++y) {
    for (int x = 0; x < ink_width * factor; ++x) {
      const std::uint8_t index =
          pictures::IndexAt(glyph, ink.left + x / factor, ink.top + y / factor);
      if (!maskable || index != kBackground) pictures::SetIndexAt(icon, left + x, top + y, index);
    }
  }
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  const bool maskable = argc > 1 && std::string_view(argv[1]) == "--maskable";
  if (maskable) {
    --argc;
    ++argv;
  }
  int size = 0;
  const std::string_view size_text = argc == 3 ? argv[1] : "";
  const auto parsed = std::from_chars(size_text.data(), size_text.data() + size_text.size(), size);
  if (argc != 3 || parsed.ec != std::errc{} || size < 16 || size > 1024) {
    std::cerr << "usage: make_icon [--maskable] SIZE FILE (SIZE 16..1024)\n";
    return 2;
  }
  const std::vector<std::uint8_t> png = pictures::PngBytes(Icon(size, maskable));
  const faults::WriteFault fault = png.empty() ? faults::EncodeFault("the PNG could not be made")
                                               : files::WriteFileSafely(argv[2], png);
  if (fault) {
    std::cerr << "make_icon: cannot write " << argv[2] << ": " << fault->text << "\n";
    return 1;
  }
  return 0;
}
