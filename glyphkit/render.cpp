// render: lines of UTF-8 text drawn in the font, as a PNG.
#include <algorithm>

#include "fonts/codepage.h"
#include "fonts/text.h"
#include "fonts/text_picture.h"
#include "glyphkit/commands.h"
#include "glyphkit/files.h"
#include "glyphkit/pictures_out.h"
#include "glyphkit/rule_options.h"
#include "pictures/picture_formats.h"

namespace glyphkit {

namespace {

std::string CodePointName(char32_t code_point) {
  std::array<char, 16> name{};
  std::snprintf(name.data(), name.size(), "U+%04X", static_cast<unsigned>(code_point));
  return name.data();
}

// A character the font lacks, as a warning or a refusal names it.
std::string MissingName(const std::string& line, std::size_t start, std::size_t end,
                        char32_t code_point) {
  std::string what;
  if (code_point >= 32 && code_point != 127) what = "\"" + line.substr(start, end - start) + "\" ";
  return what + "(" + CodePointName(code_point) + ")";
}

// The font code of a character: its code, or 127 for the full block, which
// the text entry's cursor is and every import puts there.
std::optional<std::uint8_t> FontCodeOf(char32_t code_point) {
  if (code_point == fonts::kFullBlock) return fonts::kCursorCode;
  const std::optional<std::uint8_t> code = fonts::CodeFromCodePoint(code_point);
  if (!code || *code < fonts::kFirstCode || *code > fonts::kLastCode) return std::nullopt;
  return code;
}

// The codes of one line. A character the font lacks is left out and named
// in `missing` (once), or with `strict` refused with its place.
std::vector<std::uint8_t> LineCodes(const std::string& line, std::size_t line_number, bool strict,
                                    std::vector<std::string>& missing) {
  std::vector<std::uint8_t> codes;
  std::size_t pos = 0;
  std::size_t characters = 0;
  while (pos < line.size()) {
    const std::size_t start = pos;
    const char32_t code_point = fonts::DecodeUtf8(line, pos);
    ++characters;
    const std::string place =
        "line " + std::to_string(line_number) + ", character " + std::to_string(characters);
    if (code_point == 0xFFFD && line.compare(start, pos - start, "\xEF\xBF\xBD") != 0) {
      Fail("render", place + ": the text is not UTF-8");
    }
    const std::optional<std::uint8_t> code = FontCodeOf(code_point);
    if (code) {
      codes.push_back(*code);
      continue;
    }
    const std::string name = MissingName(line, start, pos, code_point);
    if (strict) {
      std::string refusal = place;
      refusal += ": ";
      refusal += name;
      refusal += " is not in the font";
      Fail("render", refusal);
    }
    if (std::find(missing.begin(), missing.end(), name) == missing.end()) missing.push_back(name);
  }
  return codes;
}

// The PNG library writes no row wider or picture taller than this.
constexpr std::int64_t kMaxPngSide = 1'000'000;
// Held in memory once as drawn and once at its scale: 64 MiB at most.
constexpr std::int64_t kMaxRenderPixels = std::int64_t{1} << 26;

void RefuseHugePicture(const fonts::TextSize& size, int scale) {
  const std::int64_t width = std::int64_t{size.width} * scale;
  const std::int64_t height = std::int64_t{size.height} * scale;
  if (width <= kMaxPngSide && height <= kMaxPngSide && width * height <= kMaxRenderPixels) return;
  Fail("render", "the picture would be " + std::to_string(width) + " x " + std::to_string(height) +
                     " pixels, more than " + std::to_string(kMaxPngSide) + " a side or " +
                     std::to_string(kMaxRenderPixels) + " pixels in all; nothing is written");
}

}  // namespace

void RunRender(const RenderOptions& options) {
  std::vector<std::string> inputs = {options.font};
  if (options.palette) inputs.push_back(*options.palette);
  RefuseClashingOutputs({options.out}, inputs);
  std::vector<std::vector<std::uint8_t>> lines;
  std::vector<std::string> missing;
  for (std::size_t i = 0; i < options.lines.size(); ++i) {
    lines.push_back(LineCodes(options.lines[i], i + 1, options.strict, missing));
  }
  const fonts::Font font = ReadFont(options.font);
  const pictures::Palette palette = ReadPalette(options.palette);
  const fonts::TextSize size = fonts::TextLinesSize(font, lines);
  if (size.width == 0) Fail("render", "the text is empty: there is nothing to draw");
  RefuseHugePicture(size, options.scale);
  pictures::IndexedImage picture = InShownColours(fonts::DrawTextLines(font, lines), palette);
  if (options.transparent) picture.transparent = RulesFor(font, options.rules).background;
  const pictures::PictureFormat* png = pictures::FormatForName(options.out);
  if (png == nullptr) Fail(options.out, "this glyphkit writes no PNG");
  WriteOutput(options.out,
              PictureBytes(options.out, *png, pictures::ScaledImage(picture, options.scale)));
  if (!missing.empty()) {
    std::string names;
    for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
    Warn("render", "not in the font, left out: " + names);
  }
}

}  // namespace glyphkit
