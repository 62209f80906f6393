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
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "font_imports/charsets.h"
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

// How the font's codes are read: in a code page, or, for an X font's charset,
// through iconv's table of it to Unicode.
struct CodeReading {
  Encoding encoding = Encoding::kUnicode;
  std::optional<CharsetTable> charset;
  std::string by_position_why;  // set when the codes are taken by position
};

// An X font's codes from its CHARSET_REGISTRY and CHARSET_ENCODING: ISO 10646
// is Unicode, ISO 8859-1 and -2 are read in their pages, a charset iconv knows
// goes through its table, a font without a registry is the VGA's code page
// 437, and any other is taken by position.
CodeReading XFontCodes(FT_Face face) {
  const char* encoding = nullptr;
  const char* registry = nullptr;
  if (FT_Get_BDF_Charset_ID(face, &encoding, &registry) != 0 || registry == nullptr) {
    return {Encoding::kCp437, std::nullopt, {}};
  }
  const std::string part = encoding != nullptr ? encoding : "";
  const std::string registry_name = Upper(registry);
  if (registry_name == "ISO10646") return {Encoding::kUnicode, std::nullopt, {}};
  // The two pages the import holds itself are read without iconv: loading
  // its modules for them took a tenth of a whole conversion's time.
  if (registry_name == "ISO8859" && part == "1") return {Encoding::kIso8859_1, std::nullopt, {}};
  if (registry_name == "ISO8859" && part == "2") return {Encoding::kIso8859_2, std::nullopt, {}};
  if (std::optional<CharsetTable> table = CharsetTableOf(registry, part)) {
    return {Encoding::kUnicode, std::move(table), {}};
  }
  return {Encoding::kPosition, std::nullopt,
          "iconv knows no charset " + std::string(registry) + "-" + part};
}

// The charmap to read codes through and how its codes are read.
CodeReading ChooseCharmap(FT_Face face, const std::string& kind) {
  if (IsXFont(kind)) {
    if (face->charmap == nullptr && face->num_charmaps > 0) FT_Set_Charmap(face, face->charmaps[0]);
    return XFontCodes(face);
  }
  if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0) return {};
  if (face->num_charmaps > 0) FT_Set_Charmap(face, face->charmaps[0]);
  return {Encoding::kPosition, std::nullopt, "it has no Unicode character map"};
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

// The pixel sizes of the strikes other than the one selected whose cells, as
// the font states them, fit the font's, the smallest first.
std::vector<int> FittingStrikes(FT_Face face) {
  std::vector<int> sizes;
  const int selected = face->size != nullptr ? face->size->metrics.y_ppem : 0;
  for (int i = 0; i < face->num_fixed_sizes; ++i) {
    const FT_Bitmap_Size& strike = face->available_sizes[i];
    const int pixels = StrikePixels(strike);
    if (pixels != selected && strike.width <= fonts::kMaxWidth &&
        strike.height <= fonts::kMaxHeight) {
      sizes.push_back(pixels);
    }
  }
  std::sort(sizes.begin(), sizes.end());
  sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
  return sizes;
}

// Selects the strike or outline size; the fault when there is none to give.
std::string ChooseSize(FT_Face face, const ImportOptions& size) {
  const bool scalable = FT_IS_SCALABLE(face);
  if (size.size_px) {
    for (int i = 0; i < face->num_fixed_sizes; ++i) {
      if (StrikePixels(face->available_sizes[i]) == *size.size_px) {
        return FT_Select_Size(face, i) == 0 ? "" : "FreeType cannot select its strike";
      }
    }
    if (!scalable) {
      return "it has no strike of " + std::to_string(*size.size_px) +
             " px; its sizes: " + StrikeList(face) + " px";
    }
    return FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(*size.size_px)) == 0
               ? ""
               : "FreeType cannot draw it at " + std::to_string(*size.size_px) + " px";
  }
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

// One row of the bitmap, every pixel ink or clear: a bit of each byte from
// the high one (FT_PIXEL_MODE_MONO), or a byte each (FT_PIXEL_MODE_GRAY).
void TakeRow(std::span<const unsigned char> row, bool mono, std::span<std::uint16_t> pixels) {
  static_assert(kClear == 0 && kInk == 1, "a pixel's bit is its value");
  if (mono) {
    // A byte at a time: its eight pixels from the high bit.
    for (std::size_t from = 0; from < pixels.size(); from += 8) {
      const unsigned byte = row[from / 8];
      const std::size_t count = std::min<std::size_t>(8, pixels.size() - from);
      for (std::size_t bit = 0; bit < count; ++bit) {
        pixels[from + bit] = static_cast<std::uint16_t>(byte >> (7 - bit) & 1U);
      }
    }
    return;
  }
  for (std::size_t x = 0; x < pixels.size(); ++x) pixels[x] = row[x] >= 128 ? kInk : kClear;
}

// The loaded glyph of the slot as a source glyph; the fault when its bitmap is
// of a kind that is not read.
std::string TakeBitmap(FT_GlyphSlot slot, SourceGlyph& glyph) {
  const FT_Bitmap& bitmap = slot->bitmap;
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
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.advance = Pixels26Dot6(slot->advance.x);
  // Every pixel is written below.
  glyph.pixels.resize(static_cast<std::size_t>(glyph.width) *
                      static_cast<std::size_t>(glyph.height));
  const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
  const std::size_t row_bytes = mono ? (bitmap.width + 7) / 8 : bitmap.width;
  const auto width = static_cast<std::size_t>(bitmap.width);
  for (std::size_t y = 0; y < bitmap.rows; ++y) {
    TakeRow({bitmap.buffer + y * static_cast<std::size_t>(bitmap.pitch), row_bytes}, mono,
            std::span(glyph.pixels).subspan(y * width, width));
  }
  return {};
}

constexpr FT_Int32 kMonoRender = FT_LOAD_RENDER | FT_LOAD_MONOCHROME | FT_LOAD_TARGET_MONO;

// Whether the glyph's outline at this size has every point on a whole pixel.
// Hinting moves such a pixel font's edges (a dot or a column is lost); drawn
// unhinted it is exact.
bool OutlineOnPixelGrid(FT_Face face, FT_UInt index) {
  if (!FT_IS_SCALABLE(face)) return false;
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return false;
  if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return false;
  const FT_Outline& outline = face->glyph->outline;
  const std::span<const FT_Vector> points(
      outline.points, static_cast<std::size_t>(std::max<short>(outline.n_points, 0)));
  return std::all_of(points.begin(), points.end(),
                     [](const FT_Vector& point) { return point.x % 64 == 0 && point.y % 64 == 0; });
}

// Loads and draws the glyph in one colour: unhinted where its outline lies
// on the pixel grid, else as FreeType hints it.
FT_Error LoadMonochrome(FT_Face face, FT_UInt index) {
  const FT_Int32 flags =
      OutlineOnPixelGrid(face, index) ? kMonoRender | FT_LOAD_NO_HINTING : kMonoRender;
  return FT_Load_Glyph(face, index, flags);
}

// The cell that a scalable font's bounding box (head) spans at this size, when
// it lies on whole pixels: the exports keep their cell there (their .notdef
// is its frame), so a blank column or row of the cell comes back too.
std::optional<CellFrame> OutlineCellFrame(FT_Face face) {
  if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) return std::nullopt;
  const long units = face->units_per_EM;
  const long x_ppem = face->size->metrics.x_ppem;
  const long y_ppem = face->size->metrics.y_ppem;
  const FT_BBox& box = face->bbox;
  const auto whole = [units](long value, long ppem) { return value * ppem % units == 0; };
  if (!whole(box.xMin, x_ppem) || !whole(box.xMax, x_ppem) || !whole(box.yMin, y_ppem) ||
      !whole(box.yMax, y_ppem)) {
    return std::nullopt;
  }
  return CellFrame{
      static_cast<int>(box.xMin * x_ppem / units), static_cast<int>(box.xMax * x_ppem / units),
      static_cast<int>(box.yMax * y_ppem / units), static_cast<int>(-box.yMin * y_ppem / units)};
}

// The codes the charmap gives as the font's own, added to the glyph's.
void AddCharmapCode(const CodeReading& reading, FT_ULong code, SourceGlyph& glyph) {
  if (reading.charset) {
    const char32_t character = code < 256 ? reading.charset->characters[code] : 0;
    if (character != 0) AddSourceCode(glyph, Encoding::kUnicode, character);
  } else {
    AddSourceCode(glyph, reading.encoding, static_cast<std::uint32_t>(code));
  }
}

// The glyphs that draw font codes, in the order of their indices, each with
// its codes in the order the charmap gives them; `indices` gets the index of
// each. The charmap is read once and its (index, code) pairs sorted by index.
void WantedGlyphs(FT_Face face, const CodeReading& reading, std::vector<SourceGlyph>& glyphs,
                  std::vector<FT_UInt>& indices) {
  std::vector<std::pair<FT_UInt, FT_ULong>> charmap;
  FT_UInt index = 0;
  for (FT_ULong code = FT_Get_First_Char(face, &index); index != 0;
       code = FT_Get_Next_Char(face, code, &index)) {
    charmap.emplace_back(index, code);
  }
  std::stable_sort(charmap.begin(), charmap.end(),
                   [](const auto& one, const auto& other) { return one.first < other.first; });
  std::size_t count = 0;
  for (std::size_t i = 0; i < charmap.size(); ++i) {
    if (i == 0 || charmap[i].first != charmap[i - 1].first) ++count;
  }
  glyphs.reserve(count);
  indices.reserve(count);
  // The glyph before, when none of its codes is one of the font's.
  const auto drop_if_codeless = [&glyphs, &indices] {
    if (!glyphs.empty() && glyphs.back().font_codes.empty() &&
        glyphs.back().stand_in_codes.empty()) {
      glyphs.pop_back();
      indices.pop_back();
    }
  };
  for (const auto& [glyph_index, code] : charmap) {
    if (indices.empty() || indices.back() != glyph_index) {
      drop_if_codeless();
      glyphs.emplace_back();
      indices.push_back(glyph_index);
    }
    AddCharmapCode(reading, code, glyphs.back());
  }
  drop_if_codeless();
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
                      const ImportOptions& choice, SourceGlyph& glyph, std::string& reason) {
  FT_LayerIterator iterator{};
  FT_UInt layer_index = 0;
  FT_UInt colour_index = 0;
  bool any = false;
  while (FT_Get_Color_Glyph_Layer(face, index, &layer_index, &colour_index, &iterator) != 0) {
    if (LoadMonochrome(face, layer_index) != 0) return false;
    SourceGlyph layer;
    if (reason = TakeBitmap(face->glyph, layer); !reason.empty()) return false;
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

SourceRead ReadWithFreeType(std::span<const std::uint8_t> bytes, const ImportOptions& choice,
                            bool& recognised) {
  FreeTypeFace loaded(bytes);
  recognised = loaded.face != nullptr;
  if (!recognised) return SourceFault("FreeType does not read it as a font");
  FT_Face face = loaded.face;
  SourceRead read;
  read.value.kind = FontKind(face);
  read.value.sized = true;
  read.value.scalable = FT_IS_SCALABLE(face);
  const CodeReading reading = ChooseCharmap(face, read.value.kind);
  read.value.encoding = reading.encoding;
  read.value.by_position_why = reading.by_position_why;
  if (face->charmap == nullptr) return SourceFault("it has no character map");
  if (std::string reason = ChooseSize(face, choice); !reason.empty()) return SourceFault(reason);
  read.value.fitting_strikes = FittingStrikes(face);
  ReadAscentDescent(face, read.value.kind, read.value);
  const std::vector<FT_Color> colours = LayerColours(face);
  read.value.coloured = !colours.empty();
  read.value.frame = OutlineCellFrame(face);
  std::vector<SourceGlyph>& glyphs = read.value.glyphs;
  std::vector<FT_UInt> indices;
  WantedGlyphs(face, reading, glyphs, indices);
  std::size_t kept = 0;  // the glyphs loaded, moved to the front in their order
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const FT_UInt index = indices[i];
    SourceGlyph& glyph = glyphs[i];
    if (LoadMonochrome(face, index) != 0) {
      read.value.warnings.push_back("FreeType could not load glyph " + std::to_string(index) +
                                    "; its characters are left out");
      continue;
    }
    if (std::string reason = TakeBitmap(face->glyph, glyph); !reason.empty()) {
      return SourceFault(reason);
    }
    if (read.value.coloured) {
      SourceGlyph layered;
      std::string reason;
      if (TakeColourLayers(face, index, colours, choice, layered, reason)) {
        layered.font_codes = std::move(glyph.font_codes);
        layered.stand_in_codes = std::move(glyph.stand_in_codes);
        layered.advance = glyph.advance;
        glyph = std::move(layered);
      } else if (!reason.empty()) {
        return SourceFault(reason);
      } else {
        InkInColour(glyph, choice.ink);
      }
    }
    if (kept != i) glyphs[kept] = std::move(glyph);
    ++kept;
  }
  glyphs.erase(glyphs.begin() + static_cast<std::ptrdiff_t>(kept), glyphs.end());
  return read;
}

}  // namespace font_imports
