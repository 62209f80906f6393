// Fonts through FreeType: BDF and PCF, TrueType and OpenType (bitmap strikes
// or outlines drawn in one colour), WOFF and WOFF2. Only the glyphs of the
// font's 138 characters are loaded.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BDF_H
#include FT_FONT_FORMATS_H
#include FT_COLOR_H

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "font_imports/readers.h"

namespace font_imports {

namespace {

// FreeType's library and one face, released when they go out of scope.
struct FreeTypeFace {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Error error = 0;
  // FT_New_Memory_Face keeps a pointer to the bytes instead of copying them, so the buffer must
  // outlive this object. When either call fails, face stays null, and ReadWithFreeType tests that.
  explicit FreeTypeFace(std::span<const std::uint8_t> bytes) {
    error = FT_Init_FreeType(&library);
    if (error == 0) {
      error =
          FT_New_Memory_Face(library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face);
    }
  }
  // Two copies would each release the same library and face, so copying is off.
  FreeTypeFace(const FreeTypeFace&) = delete;
  FreeTypeFace& operator=(const FreeTypeFace&) = delete;
  ~FreeTypeFace() {
    // The face goes first: FT_Done_FreeType destroys the faces its library still holds, and face
    // would then point at freed memory.
    if (face != nullptr) FT_Done_Face(face);
    if (library != nullptr) FT_Done_FreeType(library);
  }
};

std::string Upper(std::string text) {
  // std::toupper is undefined for negative values other than EOF, so each byte passes through
  // unsigned char.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// Compares with the format names FT_Get_Font_Format gives, which reach here through FontKind.
bool IsXFont(const std::string& kind) {
  return kind == "BDF" || kind == "PCF";
}

// An X font's code page from its CHARSET_REGISTRY and CHARSET_ENCODING; a font
// without a registry is the VGA's code page 437.
Encoding XFontEncoding(FT_Face face) {
  const char* encoding = nullptr;
  const char* registry = nullptr;
  if (FT_Get_BDF_Charset_ID(face, &encoding, &registry) != 0 || registry == nullptr) {
    return Encoding::kCp437;
  }
  // Names are compared in capitals, so registry "iso8859" with encoding "2" gives ISO 8859-2.
  // Another part, such as 15, falls through to kPosition, where the source's codes are taken as
  // font codes.
  const std::string name = Upper(registry);
  const std::string part = encoding != nullptr ? Upper(encoding) : "";
  if (name == "ISO10646") return Encoding::kUnicode;
  if (name == "ISO8859" && part == "1") return Encoding::kIso8859_1;
  if (name == "ISO8859" && part == "2") return Encoding::kIso8859_2;
  return Encoding::kPosition;
}

// The charmap to read codes through and the page its codes are in.
Encoding ChooseCharmap(FT_Face face, const std::string& kind) {
  if (IsXFont(kind)) {
    // An X font can come without an active charmap; the first is then made active so that
    // WantedGlyphs has codes to walk.
    if (face->charmap == nullptr && face->num_charmaps > 0) FT_Set_Charmap(face, face->charmaps[0]);
    return XFontEncoding(face);
  }
  if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0) return Encoding::kUnicode;
  // With no charmap at all, face->charmap stays null, and ReadWithFreeType refuses the font for
  // it.
  if (face->num_charmaps > 0) FT_Set_Charmap(face, face->charmaps[0]);
  return Encoding::kPosition;
}

int StrikePixels(const FT_Bitmap_Size& strike) {
  // y_ppem counts 64ths of a pixel, and adding 32 rounds to the nearest: 1000 gives 1032 >> 6 =
  // 16. A strike that rounds to zero or less is known by its height instead.
  const int ppem = static_cast<int>((strike.y_ppem + 32) >> 6);
  return ppem > 0 ? ppem : strike.height;
}

std::string StrikeList(FT_Face face) {
  std::string list;
  for (int i = 0; i < face->num_fixed_sizes; ++i) {
    if (!list.empty()) list += ", ";
    list += std::to_string(StrikePixels(face->available_sizes[i]));
  }
  return list;
}

// Selects the strike or outline size; the fault when there is none to give.
std::string ChooseSize(FT_Face face, const FreeTypeChoice& size) {
  const bool scalable = FT_IS_SCALABLE(face);
  if (size.size_px) {
    // A strike of exactly the asked size wins over the outline, even in a scalable font. Sizes are
    // compared as StrikePixels rounds them, the same numbers StrikeList shows the user.
    for (int i = 0; i < face->num_fixed_sizes; ++i) {
      if (StrikePixels(face->available_sizes[i]) == *size.size_px) {
        return FT_Select_Size(face, i) == 0 ? "" : "FreeType cannot select its strike";
      }
    }
    if (!scalable) {
      return "it has no strike of " + std::to_string(*size.size_px) +
             " px; its sizes: " + StrikeList(face) + " px";
    }
    // A width of 0 tells FreeType to use the height for both.
    return FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(*size.size_px)) == 0
               ? ""
               : "FreeType cannot draw it at " + std::to_string(*size.size_px) + " px";
  }
  // With no size asked, the first strike is taken even when outline_px is set, so outline_px
  // matters just to fonts without strikes.
  if (face->num_fixed_sizes > 0) {
    return FT_Select_Size(face, 0) == 0 ? "" : "FreeType cannot select its strike";
  }
  if (scalable && size.outline_px) {
    return FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(*size.outline_px)) == 0
               ? ""
               : "FreeType cannot draw it at " + std::to_string(*size.outline_px) + " px";
  }
  return "it is an outline font without bitmap strikes: give the size in pixels with --size";
}

// Rounds 64ths of a pixel to whole pixels, halves upward: 96 (1.5 pixels) gives 128 >> 6 = 2.
int Pixels26Dot6(FT_Pos value) {
  return static_cast<int>((value + 32) >> 6);
}

// FONT_ASCENT and FONT_DESCENT of an X font, else the size's metrics.
void ReadAscentDescent(FT_Face face, const std::string& kind, SourceFont& font) {
  // ChooseSize must have run before this, as these metrics belong to the size it selected.
  // FreeType's descender is negative below the baseline, so its sign is turned: -192 becomes a
  // descent of 3.
  font.ascent = Pixels26Dot6(face->size->metrics.ascender);
  font.descent = Pixels26Dot6(-face->size->metrics.descender);
  if (!IsXFont(kind)) return;
  BDF_PropertyRec property{};
  // The property's value is a union, so the integer is read after its type is checked. A property
  // that is absent or of another type leaves the rounded metric in place, for ascent and descent
  // separately.
  if (FT_Get_BDF_Property(face, "FONT_ASCENT", &property) == 0 &&
      property.type == BDF_PROPERTY_TYPE_INTEGER) {
    font.ascent = property.u.integer;
  }
  if (FT_Get_BDF_Property(face, "FONT_DESCENT", &property) == 0 &&
      property.type == BDF_PROPERTY_TYPE_INTEGER) {
    font.descent = property.u.integer;
  }
}

// Rows are stepped by pitch, not width, because they may be padded. A mono bitmap packs eight
// pixels to a byte, the leftmost in the highest bit: x = 10 tests row[1] against 0x80 >> 2 = 0x20.
bool PixelIsInk(const FT_Bitmap& bitmap, unsigned x, unsigned y) {
  const unsigned char* row =
      bitmap.buffer + static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.pitch);
  if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) return (row[x / 8] & (0x80 >> (x % 8))) != 0;
  return row[x] >= 128;  // FT_PIXEL_MODE_GRAY
}

// The loaded glyph of the slot as a source glyph; the fault when its bitmap is
// of a kind that is not read.
std::string TakeBitmap(FT_GlyphSlot slot, SourceGlyph& glyph) {
  const FT_Bitmap& bitmap = slot->bitmap;
  // An empty bitmap, such as a space's, skips these checks: it has no pixels to read, but its
  // advance is still taken below.
  if (bitmap.width > 0 && bitmap.rows > 0) {
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
      return "its glyphs are stored in a pixel mode that is not read (" +
             std::to_string(bitmap.pixel_mode) + ")";
    }
    if (bitmap.pitch < 0 || bitmap.buffer == nullptr)
      return "FreeType gave a bitmap stored bottom up";
    if (bitmap.width > kMaxGlyphSide || bitmap.rows > kMaxGlyphSide) {
      return "a glyph is " + std::to_string(bitmap.width) + " x " + std::to_string(bitmap.rows) +
             " pixels, larger than " + std::to_string(kMaxGlyphSide) + " on a side";
    }
  }
  // The slot is overwritten by the next FT_Load_Glyph, so metrics and pixels are copied out here.
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.advance = Pixels26Dot6(slot->advance.x);
  glyph.pixels.assign(
      static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height), kClear);
  for (unsigned y = 0; y < bitmap.rows; ++y) {
    for (unsigned x = 0; x < bitmap.width; ++x) {
      if (PixelIsInk(bitmap, x, y)) glyph.pixels[y * bitmap.width + x] = kInk;
    }
  }
  return {};
}

// The glyphs that draw font codes, by glyph index, with the codes each
// draws, in the order the charmap gives them.
std::map<FT_UInt, SourceGlyph> WantedGlyphs(FT_Face face, Encoding encoding) {
  // Keyed by glyph index, so a glyph shared by several codes is loaded once and carries all of
  // them. The map also hands the glyphs on in rising index order, and GlyphsByCode gives a
  // contested code to the first.
  std::map<FT_UInt, SourceGlyph> wanted;
  FT_UInt index = 0;
  // FreeType ends the walk by setting index to 0. The code cannot serve as the end mark, since 0
  // may be a mapped character.
  for (FT_ULong code = FT_Get_First_Char(face, &index); index != 0;
       code = FT_Get_Next_Char(face, code, &index)) {
    SourceGlyph codes;
    AddSourceCode(codes, encoding, static_cast<std::uint32_t>(code));
    // Tested before wanted[index], which would create an entry for a glyph nobody needs.
    if (codes.font_codes.empty() && codes.stand_in_codes.empty()) continue;
    SourceGlyph& glyph = wanted[index];
    glyph.font_codes.insert(glyph.font_codes.end(), codes.font_codes.begin(),
                            codes.font_codes.end());
    glyph.stand_in_codes.insert(glyph.stand_in_codes.end(), codes.stand_in_codes.begin(),
                                codes.stand_in_codes.end());
  }
  return wanted;
}

// The colours of the font's first palette, none without colour layers.
std::vector<FT_Color> LayerColours(FT_Face face) {
  FT_Palette_Data data{};
  FT_Color* colours = nullptr;
  if (FT_Palette_Data_Get(face, &data) != 0 || data.num_palettes == 0 ||
      FT_Palette_Select(face, 0, &colours) != 0 || colours == nullptr) {
    return {};
  }
  // The array belongs to the face, so the colours are copied. An empty result makes
  // ReadWithFreeType treat the font as one-colour.
  return {colours, colours + data.num_palette_entries};
}

// Paints one loaded layer into the glyph at its place, growing the glyph's
// box to hold it; value is the pixel each ink pixel of the layer becomes.
void PaintLayer(const SourceGlyph& layer, std::uint16_t value, SourceGlyph& glyph) {
  if (layer.width == 0 || layer.height == 0) return;
  // An empty glyph takes the layer's corner first; otherwise its unused left and top would stretch
  // the box.
  if (glyph.width == 0 || glyph.height == 0) {
    glyph.left = layer.left;
    glyph.top = layer.top;
    glyph.width = 0;
    glyph.height = 0;
  }
  // Heights count upward from the baseline, so top is a maximum and bottom a minimum. A glyph 8 x
  // 10 at left 0, top 10 with a layer 4 x 4 at left -1, top 12 grows to 9 x 12, and its old first
  // pixel moves to row 2, column 1.
  const int left = std::min(glyph.left, layer.left);
  const int top = std::max(glyph.top, layer.top);
  const int right = std::max(glyph.left + glyph.width, layer.left + layer.width);
  const int bottom = std::min(glyph.top - glyph.height, layer.top - layer.height);
  SourceGlyph grown;
  grown.left = left;
  grown.top = top;
  grown.width = right - left;
  grown.height = top - bottom;
  grown.pixels.assign(
      static_cast<std::size_t>(grown.width) * static_cast<std::size_t>(grown.height), kClear);
  const auto copy = [&](const SourceGlyph& from, bool as_layer) {
    for (int y = 0; y < from.height; ++y) {
      for (int x = 0; x < from.width; ++x) {
        const std::uint16_t pixel =
            from.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(from.width) +
                        static_cast<std::size_t>(x)];
        if (pixel == kClear) continue;
        const auto at =
            static_cast<std::size_t>(top - from.top + y) * static_cast<std::size_t>(grown.width) +
            static_cast<std::size_t>(from.left - left + x);
        grown.pixels[at] = as_layer ? value : pixel;
      }
    }
  };
  // The layer is copied second so that it covers what was painted before it.
  copy(glyph, false);
  copy(layer, true);
  glyph.left = grown.left;
  glyph.top = grown.top;
  glyph.width = grown.width;
  glyph.height = grown.height;
  glyph.pixels = std::move(grown.pixels);
}

// The glyph drawn from its colour layers, bottom first; false when it has
// none (it is then drawn in ink) or a layer cannot be loaded.
bool TakeColourLayers(FT_Face face, FT_UInt index, const std::vector<FT_Color>& colours,
                      const FreeTypeChoice& choice, SourceGlyph& glyph, std::string& fault) {
  FT_LayerIterator iterator{};
  FT_UInt layer_index = 0;
  FT_UInt colour_index = 0;
  bool any = false;
  const FT_Int32 flags = FT_LOAD_RENDER | FT_LOAD_MONOCHROME | FT_LOAD_TARGET_MONO;
  while (FT_Get_Color_Glyph_Layer(face, index, &layer_index, &colour_index, &iterator) != 0) {
    // Leaves fault empty, so the caller drops the layers painted so far and draws the plain glyph
    // in ink. A bitmap TakeBitmap cannot read sets fault instead, which refuses the whole font.
    if (FT_Load_Glyph(face, layer_index, flags) != 0) return false;
    SourceGlyph layer;
    if (fault = TakeBitmap(face->glyph, layer); !fault.empty()) return false;
    // Colours are stored plus one, and PixelColour takes the one off. Ink is used for an index
    // past the palette, such as 0xFFFF, which stands for the text colour in a layered font.
    std::uint16_t value = static_cast<std::uint16_t>(choice.ink + 1);
    if (colour_index < colours.size()) {
      const FT_Color& colour = colours[colour_index];
      value = NearestPaletteColour(colour.red, colour.green, colour.blue, choice.palette);
    }
    PaintLayer(layer, value, glyph);
    any = true;
  }
  return any;
}

// A glyph without colour layers in a coloured font: its ink in the ink colour.
void InkInColour(SourceGlyph& glyph, std::uint8_t ink) {
  // PixelColour subtracts one from each inked pixel of a coloured font, so ink 15 must be stored
  // as 16.
  for (std::uint16_t& pixel : glyph.pixels) {
    if (pixel == kInk) pixel = static_cast<std::uint16_t>(ink + 1);
  }
}

std::string FontKind(FT_Face face) {
  const char* format = FT_Get_Font_Format(face);
  return format != nullptr ? format : "font";
}

}  // namespace

// Steps run in a fixed order: the charmap before the codes are walked, the size before metrics and
// glyphs are read. recognised is set first, so the caller can tell bytes that are no font from a
// font refused for another reason.
SourceRead ReadWithFreeType(std::span<const std::uint8_t> bytes, const FreeTypeChoice& choice,
                            bool& recognised) {
  FreeTypeFace loaded(bytes);
  recognised = loaded.face != nullptr;
  if (!recognised) return SourceFault("FreeType does not read it as a font");
  FT_Face face = loaded.face;
  SourceRead read;
  read.value.kind = FontKind(face);
  // Lets TooLargeFault suggest a smaller --size as well as --crop.
  read.value.sized = true;
  read.value.encoding = ChooseCharmap(face, read.value.kind);
  if (face->charmap == nullptr) return SourceFault("it has no character map");
  if (std::string fault = ChooseSize(face, choice); !fault.empty()) return SourceFault(fault);
  ReadAscentDescent(face, read.value.kind, read.value);
  const std::vector<FT_Color> colours = LayerColours(face);
  read.value.coloured = !colours.empty();
  const FT_Int32 flags = FT_LOAD_RENDER | FT_LOAD_MONOCHROME | FT_LOAD_TARGET_MONO;
  for (auto& [index, glyph] : WantedGlyphs(face, read.value.encoding)) {
    // One glyph that fails to load costs its own characters and a warning; the rest of the font is
    // still read.
    if (FT_Load_Glyph(face, index, flags) != 0) {
      read.value.warnings.push_back("FreeType could not load glyph " + std::to_string(index) +
                                    "; its characters are left out");
      continue;
    }
    if (std::string fault = TakeBitmap(face->glyph, glyph); !fault.empty()) {
      return SourceFault(fault);
    }
    if (read.value.coloured) {
      SourceGlyph layered;
      std::string fault;
      // The plain glyph was taken before this call reuses the slot. Layers supply the pixels and
      // box, while the codes and advance come from the plain glyph.
      if (TakeColourLayers(face, index, colours, choice, layered, fault)) {
        layered.font_codes = std::move(glyph.font_codes);
        layered.stand_in_codes = std::move(glyph.stand_in_codes);
        layered.advance = glyph.advance;
        glyph = std::move(layered);
      } else if (!fault.empty()) {
        return SourceFault(fault);
      } else {
        InkInColour(glyph, choice.ink);
      }
    }
    read.value.glyphs.push_back(std::move(glyph));
  }
  return read;
}

}  // namespace font_imports
