// AngelCode BMFont text files: lines of a tag and key=value pairs (a value in
// double quotes may hold blanks). info tells whether ids are Unicode, common
// the line height and the baseline, page the page files, char each glyph's
// rectangle on its page, its offsets from the pen at the top of the line and
// its advance.
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "files/files.h"
#include "font_imports/readers.h"
#include "pictures/picture_formats.h"
#include "pictures/png.h"

namespace font_imports {

namespace {

constexpr std::string_view kBinaryMagic = "BMF";
constexpr int kMaxValue = 1 << 20;

using Fields = std::map<std::string, std::string, std::less<>>;

struct Line {
  std::string tag;
  Fields fields;
};

// One line's tag and fields; a quoted value runs to its closing quote.
Line ParseLine(std::string_view text) {
  Line line;
  std::size_t at = 0;
  const auto skip_blanks = [&] {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r')) ++at;
  };
  skip_blanks();
  while (at < text.size() && text[at] != ' ' && text[at] != '\t' && text[at] != '\r')
    line.tag += text[at++];
  for (;;) {
    skip_blanks();
    if (at >= text.size()) break;
    std::string key;
    while (at < text.size() && text[at] != '=' && text[at] != ' ' && text[at] != '\t')
      key += text[at++];
    std::string value;
    if (at < text.size() && text[at] == '=') {
      ++at;
      if (at < text.size() && text[at] == '"') {
        ++at;
        while (at < text.size() && text[at] != '"') value += text[at++];
        if (at < text.size()) ++at;
      } else {
        while (at < text.size() && text[at] != ' ' && text[at] != '\t' && text[at] != '\r')
          value += text[at++];
      }
    }
    line.fields[key] = value;
  }
  return line;
}

// A whole number field within +-2^20; none when it is missing or not a number.
std::optional<int> Number(const Fields& fields, std::string_view key) {
  const auto found = fields.find(key);
  if (found == fields.end()) return std::nullopt;
  const std::string& text = found->second;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < -kMaxValue ||
      value > kMaxValue) {
    return std::nullopt;
  }
  return value;
}

struct CharLine {
  int id = 0, x = 0, y = 0, width = 0, height = 0, xoffset = 0, yoffset = 0, xadvance = 0, page = 0;
};

std::string ParseChar(const Line& line, CharLine& c) {
  const std::pair<std::string_view, int*> keys[] = {{"id", &c.id},
                                                    {"x", &c.x},
                                                    {"y", &c.y},
                                                    {"width", &c.width},
                                                    {"height", &c.height},
                                                    {"xoffset", &c.xoffset},
                                                    {"yoffset", &c.yoffset},
                                                    {"xadvance", &c.xadvance}};
  for (const auto& [key, value] : keys) {
    const std::optional<int> number = Number(line.fields, key);
    if (!number) return "a char line has no whole number " + std::string(key);
    *value = *number;
  }
  c.page = Number(line.fields, "page").value_or(0);
  if (c.width < 0 || c.height < 0 || c.width > kMaxGlyphSide || c.height > kMaxGlyphSide) {
    return "char " + std::to_string(c.id) + " is " + std::to_string(c.width) + " x " +
           std::to_string(c.height) + " pixels";
  }
  return {};
}

// A page as pixels: an indexed picture, or a true-colour one matched to the
// palette.
struct Page {
  int width = 0;
  int height = 0;
  std::vector<std::uint16_t> pixels;  // kClear or index + 1
  std::optional<std::uint8_t> background;
};

std::string ReadPage(const std::string& path, const pictures::Palette& palette, Page& page) {
  const faults::Result<files::FileFront> file =
      files::ReadFileFront(path, pictures::kMaxPictureFileBytes + 1);
  if (!file.ok()) return file.fault->text;
  const std::vector<std::uint8_t>& bytes = file.value.bytes;
  if (bytes.size() > pictures::kMaxPictureFileBytes) return "it is too large";
  const pictures::PictureRead indexed = pictures::ReadPicture(bytes);
  if (indexed.ok()) {
    const pictures::IndexedImage& image = indexed.value;
    page.width = image.width;
    page.height = image.height;
    page.background = image.transparent;
    page.pixels.reserve(image.indices.size());
    for (std::uint8_t index : image.indices) {
      page.pixels.push_back(page.background == index ? kClear
                                                     : static_cast<std::uint16_t>(index + 1));
    }
    return {};
  }
  if (!pictures::LooksLikePng(bytes)) return indexed.fault->text;
  const pictures::RgbaRead read = pictures::ReadPngAsRgba(bytes);
  if (!read.ok()) return read.fault->text;
  const pictures::RgbaPicture& rgba = read.value;
  page.width = rgba.width;
  page.height = rgba.height;
  page.pixels.reserve(rgba.rgba.size() / 4);
  for (std::size_t i = 0; i + 4 <= rgba.rgba.size(); i += 4) {
    const std::uint8_t* pixel = &rgba.rgba[i];
    page.pixels.push_back(
        pixel[3] == 0 ? kClear : NearestPaletteColour(pixel[0], pixel[1], pixel[2], palette));
  }
  return {};
}

std::string CutGlyph(const CharLine& c, const Page& page, int base, SourceGlyph& glyph) {
  if (c.x < 0 || c.y < 0 || c.x + c.width > page.width || c.y + c.height > page.height) {
    return "char " + std::to_string(c.id) + "'s rectangle runs outside its page";
  }
  glyph.width = c.width;
  glyph.height = c.height;
  glyph.left = c.xoffset;
  glyph.top = base - c.yoffset;
  glyph.advance = c.xadvance;
  glyph.pixels.reserve(static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height));
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      glyph.pixels.push_back(
          page.pixels[static_cast<std::size_t>(c.y + y) * static_cast<std::size_t>(page.width) +
                      static_cast<std::size_t>(c.x + x)]);
    }
  }
  return {};
}

Encoding CharsetEncoding(const Fields& info) {
  if (Number(info, "unicode").value_or(0) == 1) return Encoding::kUnicode;
  const auto charset = info.find("charset");
  if (charset == info.end() || charset->second.empty() || charset->second == "ANSI") {
    return Encoding::kIso8859_1;
  }
  return Encoding::kPosition;
}

struct Parsed {
  Fields info;
  Fields common;
  std::map<int, std::string> pages;
  std::vector<CharLine> chars;
  std::string reason;  // why the text is refused; empty while it is sound
};

Parsed ParseText(std::string_view text) {
  Parsed parsed;
  std::size_t start = 0;
  while (start < text.size() && parsed.reason.empty()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    Line line = ParseLine(text.substr(start, end - start));
    start = end + 1;
    if (line.tag == "info") {
      parsed.info = std::move(line.fields);
    } else if (line.tag == "common") {
      parsed.common = std::move(line.fields);
    } else if (line.tag == "page") {
      const std::optional<int> id = Number(line.fields, "id");
      const auto file = line.fields.find("file");
      if (!id || file == line.fields.end() || file->second.empty()) {
        parsed.reason = "a page line has no id or no file";
      } else {
        parsed.pages[*id] = file->second;
      }
    } else if (line.tag == "char") {
      CharLine c;
      parsed.reason = ParseChar(line, c);
      parsed.chars.push_back(c);
    }
  }
  return parsed;
}

}  // namespace

bool LooksLikeBmFontText(std::span<const std::uint8_t> bytes) {
  std::string_view text(reinterpret_cast<const char*>(bytes.data()),
                        std::min<std::size_t>(bytes.size(), 64));
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return text.starts_with("info ") || text.starts_with("common ");
}

bool LooksLikeBmFontBinary(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 4 && std::equal(kBinaryMagic.begin(), kBinaryMagic.end(), bytes.begin());
}

SourceRead ReadBmFont(std::span<const std::uint8_t> bytes, const std::string& path,
                      const pictures::Palette& palette) {
  const Parsed parsed =
      ParseText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!parsed.reason.empty()) return SourceFault(parsed.reason);
  const std::optional<int> line_height = Number(parsed.common, "lineHeight");
  const std::optional<int> base = Number(parsed.common, "base");
  if (!line_height || !base) return SourceFault("its common line has no lineHeight or base");
  SourceRead read;
  read.value.kind = "BMFont";
  read.value.encoding = CharsetEncoding(parsed.info);
  read.value.coloured = true;
  read.value.ascent = std::max(0, *base);
  read.value.descent = std::max(0, *line_height - *base);
  const std::filesystem::path directory = std::filesystem::path(path).parent_path();
  std::map<int, Page> pages;
  for (const CharLine& c : parsed.chars) {
    SourceGlyph glyph;
    AddSourceCode(glyph, read.value.encoding, static_cast<std::uint32_t>(std::max(c.id, 0)));
    if (glyph.font_codes.empty() && glyph.stand_in_codes.empty()) continue;
    const auto page_name = parsed.pages.find(c.page);
    if (page_name == parsed.pages.end()) {
      return SourceFault("char " + std::to_string(c.id) + " is on page " + std::to_string(c.page) +
                         ", which it does not list");
    }
    if (!pages.contains(c.page)) {
      const std::string page_path = (directory / page_name->second).string();
      Page page;
      if (std::string fault = ReadPage(page_path, palette, page); !fault.empty()) {
        std::string why = "its page " + std::to_string(c.page) + " ";
        why += page_path;
        why += ": ";
        why += fault;
        return SourceFault(why);
      }
      if (page.background && !read.value.background) read.value.background = page.background;
      pages.emplace(c.page, std::move(page));
    }
    if (std::string fault = CutGlyph(c, pages.at(c.page), *base, glyph); !fault.empty()) {
      return SourceFault(fault);
    }
    read.value.glyphs.push_back(std::move(glyph));
  }
  return read;
}

}  // namespace font_imports
