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

namespace font_imports {

namespace {

// Turns a BMFont text file and its page pictures into a source font. The text is parsed completely
// into plain records first, so page lines may follow the char lines that use them. Glyphs are then
// cut one by one from pages that are decoded on first use and kept for later chars. Helpers report
// failure as a non-empty string, and ReadBmFont turns the first one into a fault for the whole
// font.
constexpr std::string_view kBinaryMagic = "BMF";
// Bounding each number keeps later sums such as x + width far inside the range of int.
constexpr int kMaxValue = 1 << 20;

// The values are views into the file's text, which outlives them.
using Fields = std::map<std::string, std::string_view, std::less<>>;

struct Line {
  std::string_view tag;
  Fields fields;
};

// One line's tag and fields; a quoted value runs to its closing quote.
Line ParseLine(std::string_view text) {
  Line line;
  std::size_t at = 0;
  const auto skip_blanks = [&] {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r')) ++at;
  };
  const auto take_while = [&](auto keeps) {
    const std::size_t from = at;
    while (at < text.size() && keeps(text[at])) ++at;
    return text.substr(from, at - from);
  };
  skip_blanks();
  line.tag = take_while([](char c) { return c != ' ' && c != '\t' && c != '\r'; });
  for (;;) {
    skip_blanks();
    if (at >= text.size()) break;
    const std::string_view key =
        take_while([](char c) { return c != '=' && c != ' ' && c != '\t'; });
    std::string_view value;
    if (at < text.size() && text[at] == '=') {
      ++at;
      if (at < text.size() && text[at] == '"') {
        ++at;
        value = take_while([](char c) { return c != '"'; });
        if (at < text.size()) ++at;
      } else {
        value = take_while([](char c) { return c != ' ' && c != '\t' && c != '\r'; });
      }
    }
    line.fields[std::string(key)] = value;
  }
  return line;
}

// A whole number field within +-2^20; none when it is missing or not a number.
std::optional<int> Number(const Fields& fields, std::string_view key) {
  const auto found = fields.find(key);
  if (found == fields.end()) return std::nullopt;
  const std::string_view text = found->second;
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

// Returns an empty string on success, otherwise the fault. The eight listed keys are required,
// while a missing or unreadable page counts as page 0. A width or height of zero passes, which
// lets a blank such as the space keep its advance without any pixels.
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

// A char the font takes: its line, and the glyph cut for it from its page.
struct WantedChar {
  CharLine line;
  SourceGlyph glyph;
};

// The page pixel a glyph takes: an index (the page's transparent one clear),
// or a colour matched to the palette (alpha 0 clear).
struct PagePixels {
  bool indexed = true;
  std::optional<std::uint8_t> transparent;
  NearestColours* colours = nullptr;

  std::uint16_t At(std::span<const std::uint8_t> row, int x) const {
    const auto column = static_cast<std::size_t>(x);
    if (indexed) {
      const std::uint8_t index = row[column];
      return transparent == index ? kClear : static_cast<std::uint16_t>(index + 1);
    }
    const std::uint8_t* pixel = &row[4 * column];
    return pixel[3] == 0 ? kClear : colours->Nearest(pixel[0], pixel[1], pixel[2]);
  }
};

// Why a page gave no glyphs: what is wrong with the page file, or with a
// char's rectangle on it.
struct CutRefusal {
  std::string text;
  bool of_the_file = true;
};

CutRefusal OutsideRefusal(const CharLine& c) {
  return {"char " + std::to_string(c.id) + "'s rectangle runs outside its page", false};
}

bool Inside(const CharLine& c, int width, int height) {
  return c.x >= 0 && c.y >= 0 && c.x + c.width <= width && c.y + c.height <= height;
}

void StartGlyph(const CharLine& c, int base, SourceGlyph& glyph) {
  glyph.width = c.width;
  glyph.height = c.height;
  glyph.left = c.xoffset;
  glyph.top = base - c.yoffset;
  glyph.advance = c.xadvance;
  glyph.pixels.assign(static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height),
                      kClear);
}

// Puts the part of page row y that the char covers into its glyph's row:
// the rows come in the page file's order, which for a BMP is bottom up.
void TakeRow(WantedChar& wanted, int y, std::span<const std::uint8_t> row,
             const PagePixels& pixels) {
  const CharLine& c = wanted.line;
  if (y < c.y || y >= c.y + c.height) return;
  auto to = wanted.glyph.pixels.begin() +
            static_cast<std::ptrdiff_t>(y - c.y) * static_cast<std::ptrdiff_t>(c.width);
  for (int x = c.x; x < c.x + c.width; ++x) *to++ = pixels.At(row, x);
}

// A page read a row at a time: only the rows its chars cover are looked at,
// and only their rectangles kept.
std::optional<CutRefusal> CutFromRows(std::span<const std::uint8_t> bytes,
                                      std::span<WantedChar*> chars, int base,
                                      NearestColours& colours,
                                      std::optional<std::uint8_t>& background) {
  PagePixels pixels;
  pixels.colours = &colours;
  std::vector<bool> wanted_rows;
  std::optional<CutRefusal> outside;
  pictures::RowSink sink;
  sink.header = [&](const pictures::RowsHeader& header) -> std::string {
    for (WantedChar* wanted : chars) {
      if (!Inside(wanted->line, header.width, header.height)) {
        outside = OutsideRefusal(wanted->line);
        return outside->text;
      }
      StartGlyph(wanted->line, base, wanted->glyph);
    }
    pixels.indexed = header.indexed;
    pixels.transparent = header.transparent;
    wanted_rows.assign(static_cast<std::size_t>(header.height), false);
    for (const WantedChar* wanted : chars) {
      for (int y = wanted->line.y; y < wanted->line.y + wanted->line.height; ++y) {
        wanted_rows[static_cast<std::size_t>(y)] = true;
      }
    }
    return {};
  };
  sink.wants = [&](int y) { return static_cast<bool>(wanted_rows[static_cast<std::size_t>(y)]); };
  sink.row = [&](int y, std::span<const std::uint8_t> row) {
    for (WantedChar* wanted : chars) TakeRow(*wanted, y, row, pixels);
  };
  const auto read = pictures::ReadPictureRows(bytes, sink);
  if (outside) return outside;
  if (!read.ok()) return CutRefusal{read.fault->text};
  background = read.value.transparent;
  return std::nullopt;
}

// Reads one page file and cuts from it the glyphs of every char on it.
std::optional<CutRefusal> CutFromPage(const std::string& path, std::span<WantedChar*> chars,
                                      int base, NearestColours& colours,
                                      std::optional<std::uint8_t>& background) {
  const faults::Result<files::FileFront> file =
      files::ReadFileFront(path, pictures::kMaxPictureFileBytes + 1);
  if (!file.ok()) return CutRefusal{file.fault->text};
  const std::vector<std::uint8_t>& bytes = file.value.bytes;
  if (bytes.size() > pictures::kMaxPictureFileBytes) return CutRefusal{"it is too large"};
  return CutFromRows(bytes, chars, base, colours, background);
}

// unicode=1 wins over any charset. Otherwise a missing, empty or ANSI charset means ISO 8859-1,
// and with another charset the ids are treated as bare positions.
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
  // Every page line's id and file, in their order (a later line of an id
  // holds); only the pages of the chars kept are looked up.
  std::vector<std::pair<int, std::string_view>> page_lines;
  // The char lines that may take a code: each takes one that no line before
  // it took, in one of the encodings the info line (wherever it stands) can
  // choose, so a file of any number of char lines keeps a few hundred.
  std::vector<CharLine> chars;
  std::array<CodesTaken, 3> taken_in_encoding;
  std::string reason;  // why the text is refused; empty while it is sound
};

constexpr std::array<Encoding, 3> kCharEncodings = {Encoding::kUnicode, Encoding::kIso8859_1,
                                                    Encoding::kPosition};

SourceGlyph CodesOf(const CharLine& c, Encoding encoding) {
  SourceGlyph codes;
  AddSourceCode(codes, encoding, static_cast<std::uint32_t>(std::max(c.id, 0)));
  return codes;
}

void KeepIfItTakesACode(const CharLine& c, Parsed& parsed) {
  bool takes = false;
  for (std::size_t i = 0; i < kCharEncodings.size(); ++i) {
    takes = TakesNewCode(parsed.taken_in_encoding[i], CodesOf(c, kCharEncodings[i])) || takes;
  }
  if (takes) parsed.chars.push_back(c);
}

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
        parsed.page_lines.emplace_back(*id, file->second);
      }
    } else if (line.tag == "char") {
      CharLine c;
      parsed.reason = ParseChar(line, c);
      if (parsed.reason.empty()) KeepIfItTakesACode(c, parsed);
    }
  }
  return parsed;
}

}  // namespace

bool LooksLikeBmFontText(std::span<const std::uint8_t> bytes) {
  // Looks at no more than 64 bytes, after an optional UTF-8 byte order mark. The blank after the
  // tag is part of the match, so "information" does not pass.
  std::string_view text(reinterpret_cast<const char*>(bytes.data()),
                        std::min<std::size_t>(bytes.size(), 64));
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return text.starts_with("info ") || text.starts_with("common ");
}

bool LooksLikeBmFontBinary(std::span<const std::uint8_t> bytes) {
  // The magic is three bytes long, but at least one more must follow it.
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
  // The file each page line names, for the pages a kept char is on.
  std::map<int, std::string_view> pages;
  for (const CharLine& c : parsed.chars) pages.emplace(c.page, std::string_view());
  for (const auto& [id, file] : parsed.page_lines) {
    if (const auto page = pages.find(id); page != pages.end()) page->second = file;
  }
  std::erase_if(pages, [](const auto& page) { return page.second.empty(); });
  // The chars the font takes, then their pages: each page file read once,
  // one at a time, and only if a char taken is on it.
  std::vector<WantedChar> wanted;
  std::vector<std::string> page_files;  // each wanted char's
  CodesTaken taken;
  for (const CharLine& c : parsed.chars) {
    SourceGlyph codes = CodesOf(c, read.value.encoding);
    if (!TakesNewCode(taken, codes)) continue;
    const auto page_name = pages.find(c.page);
    if (page_name == pages.end()) {
      return SourceFault("char " + std::to_string(c.id) + " is on page " + std::to_string(c.page) +
                         ", which it does not list");
    }
    wanted.push_back({c, std::move(codes)});
    page_files.push_back((directory / page_name->second).string());
    if (std::find(read.value.pages.begin(), read.value.pages.end(), page_files.back()) ==
        read.value.pages.end()) {
      read.value.pages.push_back(page_files.back());
    }
  }
  NearestColours colours(palette);
  std::vector<bool> cut(wanted.size(), false);
  for (std::size_t first = 0; first < wanted.size(); ++first) {
    if (cut[first]) continue;
    std::vector<WantedChar*> on_page;
    for (std::size_t i = first; i < wanted.size(); ++i) {
      if (!cut[i] && (page_files[i] == page_files[first] ||
                      files::SameFile(page_files[i], page_files[first]))) {
        on_page.push_back(&wanted[i]);
        cut[i] = true;
      }
    }
    std::optional<std::uint8_t> background;
    if (const auto refusal = CutFromPage(page_files[first], on_page, *base, colours, background)) {
      if (!refusal->of_the_file) return SourceFault(refusal->text);
      return SourceFault("its page " + std::to_string(wanted[first].line.page) + " " +
                         page_files[first] + ": " + refusal->text);
    }
    if (background && !read.value.background) read.value.background = background;
  }
  for (WantedChar& taken_char : wanted) read.value.glyphs.push_back(std::move(taken_char.glyph));
  return read;
}

}  // namespace font_imports
