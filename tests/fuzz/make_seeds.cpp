// Writes the seed corpus of every fuzz harness into DIRECTORY/<harness>/:
// small valid inputs and damaged variants, from which the fuzzers start, and
// the inputs of faults found before, kept as hex text in
// REGRESSIONS/<harness>/<name>.hex (bytes in hex, blanks between, "#" to the
// end of a line is a comment).
//
//   fuzz_make_seeds DIRECTORY REGRESSIONS
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "editor09/data_files.h"
#include "font_exports/font_exports.h"
#include "fonts/font.h"
#include "pictures/picture_formats.h"
#include "session_encoding.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

fs::path& SeedRoot() {
  static fs::path root;
  return root;
}

void WriteSeed(const std::string& harness, const std::string& name, const Bytes& bytes) {
  const fs::path directory = SeedRoot() / harness;
  fs::create_directories(directory);
  std::ofstream out(directory / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) {
    std::fprintf(stderr, "fuzz_make_seeds: cannot write %s/%s\n", harness.c_str(), name.c_str());
    std::exit(1);
  }
}

Bytes TextBytes(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

void Append(Bytes& to, const Bytes& more) {
  to.insert(to.end(), more.begin(), more.end());
}
void Append16(Bytes& to, int value) {
  to.push_back(static_cast<std::uint8_t>(value & 0xFF));
  to.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}
void Put32(Bytes& bytes, std::size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A font whose advance widths vary around W and whose pixels differ.
Bytes PatternFont(int width, int height) {
  fonts::Font font = fonts::MakeFont(width, height);
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    fonts::SetAdvanceWidth(font, code, static_cast<std::uint8_t>(1 + (code + width) % 15));
    auto glyph = fonts::Glyph(font, code);
    for (std::size_t i = 0; i < glyph.size(); ++i)
      glyph[i] = static_cast<std::uint8_t>(code + 3 * i);
  }
  return font.bytes;
}

// ---- Font files ---------------------------------------------------------------

void FontSeeds() {
  const std::string harness = "font_reader_fuzzer";
  WriteSeed(harness, "font-1x1", PatternFont(1, 1));
  WriteSeed(harness, "font-7x11", PatternFont(7, 11));
  WriteSeed(harness, "font-14x17", PatternFont(14, 17));
  Bytes longer = PatternFont(3, 5);
  Append(longer, Bytes(10, 0xEE));
  WriteSeed(harness, "font-3x5-with-more", longer);
  Bytes shorter = PatternFont(7, 11);
  shorter.pop_back();
  WriteSeed(harness, "font-7x11-one-short", shorter);
  Bytes width_0 = PatternFont(2, 2);
  width_0[0] = 0;
  WriteSeed(harness, "width-0", width_0);
  Bytes width_15 = PatternFont(14, 2);
  width_15[0] = 15;
  WriteSeed(harness, "width-15", width_15);
  Bytes height_18 = PatternFont(2, 17);
  height_18[1] = 18;
  WriteSeed(harness, "height-18", height_18);
  WriteSeed(harness, "size-255x255", Bytes{255, 255, 1, 2, 3, 4});
  WriteSeed(harness, "one-byte", Bytes{7});
  WriteSeed(harness, "empty", Bytes{});
}

// ---- Glyph sheets -----------------------------------------------------------------

constexpr std::size_t kSheetHeaders = 54;
constexpr std::size_t kSheetTable = 1024;
constexpr std::size_t kSheetPixels = 64'000;

// A 320 x 200, 8-bit BMP with a full colour table; the reserved bytes 6 and 7
// hold the glyph width and height that the converter harness answers with.
Bytes Sheet(int width_answer, int height_answer, bool top_row_first = false) {
  Bytes bytes(kSheetHeaders + kSheetTable + kSheetPixels, 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  Put32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
  bytes[6] = static_cast<std::uint8_t>(width_answer);
  bytes[7] = static_cast<std::uint8_t>(height_answer);
  Put32(bytes, 10, kSheetHeaders + kSheetTable);
  Put32(bytes, 14, 40);
  Put32(bytes, 18, 320);
  Put32(bytes, 22, top_row_first ? static_cast<std::uint32_t>(-200) : 200u);
  bytes[26] = 1;
  bytes[28] = 8;
  Put32(bytes, 34, kSheetPixels);
  for (std::size_t i = 0; i < 256; ++i) {
    for (std::size_t k = 0; k < 3; ++k) {
      bytes[kSheetHeaders + 4 * i + k] = static_cast<std::uint8_t>(i * (k + 1));
    }
  }
  for (std::size_t p = 0; p < kSheetPixels; ++p) {
    const std::size_t x = p % 320, y = p / 320;
    bytes[kSheetHeaders + kSheetTable + p] = static_cast<std::uint8_t>(x / 8 + 40 * (y / 10));
  }
  return bytes;
}

void SheetSeeds() {
  const std::string harness = "sheet_file_fuzzer";
  WriteSeed(harness, "sheet-8x10", Sheet(8, 10));
  WriteSeed(harness, "sheet-top-down-14x17", Sheet(14, 17, true));
  WriteSeed(harness, "sheet-1x1", Sheet(1, 1));
  WriteSeed(harness, "sheet-width-15", Sheet(15, 5));
  WriteSeed(harness, "sheet-height-0", Sheet(5, 0));
  Bytes short_pixels = Sheet(8, 10);
  short_pixels.resize(short_pixels.size() - 1);
  WriteSeed(harness, "sheet-one-short", short_pixels);
  Bytes four_bits = Sheet(8, 10);
  four_bits[28] = 4;
  WriteSeed(harness, "sheet-4-bits", four_bits);
  Bytes compressed = Sheet(8, 10);
  compressed[30] = 1;
  WriteSeed(harness, "sheet-compressed", compressed);
  // 16 colours: the pixels follow a table of 64 bytes.
  Bytes small_table = Sheet(6, 9);
  Put32(small_table, 46, 16);
  Put32(small_table, 10, kSheetHeaders + 64);
  small_table.erase(small_table.begin() + kSheetHeaders + 64,
                    small_table.begin() + kSheetHeaders + kSheetTable);
  WriteSeed(harness, "sheet-16-colours", small_table);
  Bytes wide = Sheet(8, 10);
  Put32(wide, 18, 321);
  WriteSeed(harness, "sheet-321-wide", wide);
  Bytes small_info = Sheet(8, 10);
  Put32(small_info, 14, 12);
  WriteSeed(harness, "sheet-info-12", small_info);
  Bytes not_bm = Sheet(8, 10);
  not_bm[0] = 'P';
  WriteSeed(harness, "not-bm", not_bm);
  Bytes headers_only = Sheet(8, 10);
  headers_only.resize(kSheetHeaders);
  WriteSeed(harness, "headers-only", headers_only);
}

// ---- Palettes -------------------------------------------------------------------

void PaletteSeeds() {
  const std::string harness = "palette_reader_fuzzer";
  Bytes palette(768);
  for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<std::uint8_t>(i * 7);
  WriteSeed(harness, "palette", palette);
  Bytes longer = palette;
  Append(longer, Bytes(232, 9));
  WriteSeed(harness, "palette-1000", longer);
  WriteSeed(harness, "palette-767", Bytes(palette.begin(), palette.end() - 1));
  WriteSeed(harness, "empty", Bytes{});
}

// ---- Scripts -----------------------------------------------------------------------

void ScriptSeeds() {
  const std::string harness = "script_parser_fuzzer";
  WriteSeed(harness, "every-step",
            TextBytes("# a comment\nmove 10 20\ndown\ndown right\nup middle\nup\nclick 319 199\n"
                      "wait 100 # after\ntype Zeměpis\nkey enter\nkey up\nkey 65\n"
                      "line 8\nshot a.png\ndump a.bin\nexpect-pixel 0 0 255\n"));
  WriteSeed(harness, "crlf", TextBytes("move 1 2\r\ntype ab \r\nwait 5\r\n"));
  WriteSeed(harness, "bad-move", TextBytes("wait 10\nmove 320 0\n"));
  WriteSeed(harness, "bad-key", TextBytes("key nothing\n"));
  WriteSeed(harness, "bad-wait", TextBytes("wait -1\n"));
  WriteSeed(harness, "unknown", TextBytes("\n\n   jump 1 2"));
  WriteSeed(harness, "shot-without-name", TextBytes("shot   \n"));
}

// ---- Text drawing and entry -----------------------------------------------------------

enum TextOperation : std::uint8_t {
  kSetPos = 0,
  kDrawText,
  kDrawRange,
  kDrawGlyph,
  kDrawKeyed,
  kReadText,
  kEditText,
  kNewFont
};

void AppendRecord(Bytes& to, const Bytes& record) {
  Append16(to, static_cast<int>(record.size()));
  Append(to, record);
}
void AppendText(Bytes& to, std::string_view text) {
  to.push_back(static_cast<std::uint8_t>(text.size()));
  Append(to, TextBytes(text));
}
void AppendKeys(Bytes& to, std::initializer_list<std::uint8_t> keys) {
  to.push_back(static_cast<std::uint8_t>(keys.size()));
  to.insert(to.end(), keys);
}

// gzip-packed bytes, as console fonts come.
Bytes Gzipped(const Bytes& bytes) {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  Bytes packed(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32);
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = packed.data();
  stream.avail_out = static_cast<uInt>(packed.size());
  deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return packed;
}

// Each seed of the import harness: the options byte, then the file.
void ImportSeeds() {
  const std::string harness = "font_imports_fuzzer";
  const auto seed = [&](const std::string& name, std::uint8_t options, const Bytes& file) {
    Bytes bytes = {options};
    Append(bytes, file);
    WriteSeed(harness, name, bytes);
  };
  Bytes psf2(32);
  const std::uint32_t header[] = {0x864AB572u, 0u, 32u, 1u, 3u, 8u, 8u, 6u};
  for (std::size_t i = 0; i < 8; ++i) Put32(psf2, 4 * i, header[i]);
  for (int i = 0; i < 24; ++i) psf2.push_back(static_cast<std::uint8_t>(0x84 >> (i % 3)));
  Append(psf2, TextBytes("A\xFF\xC4\x8C\xFE"
                         "C\xCC\x8C\xFF\xE2\x96\x88\xFF"));
  seed("small.psf", 0, psf2);
  seed("small.psf.gz", 0x80, Gzipped(psf2));
  Bytes psf1 = {0x36, 0x04, 0x02, 4};
  for (int i = 0; i < 256 * 4; ++i) psf1.push_back(static_cast<std::uint8_t>(i * 37));
  for (int i = 0; i < 256; ++i) {
    Append16(psf1, i);
    if (i == 65) Append16(psf1, 0x010C);
    Append16(psf1, 0xFFFF);
  }
  seed("small.psf1", 0x80, psf1);
  Bytes rom(256 * 8);
  for (std::size_t i = 0; i < rom.size(); ++i) rom[i] = static_cast<std::uint8_t>(i * 13);
  seed("rom8.bin", 1, rom);
  fonts::Font font = fonts::MakeFont(3, 4);
  for (std::size_t i = fonts::kGlyphsOffset; i < font.bytes.size(); ++i) {
    font.bytes[i] = static_cast<std::uint8_t>(i % 3);
  }
  seed("small.bdf", 0,
       TextBytes(font_exports::BdfText(font, font_exports::ChoosePixelRules(font, {}), "seed")));
  // The same chars on the fuzzer's PNG page and on its BMP page.
  for (const std::string page : {"png", "bmp"}) {
    const std::string text =
        "info face=\"s\" size=8 unicode=1\ncommon lineHeight=8 base=6 pages=1\n"
        "page id=0 file=\"p." +
        page +
        "\"\nchars count=3\n"
        "char id=65 x=0 y=0 width=5 height=7 xoffset=0 yoffset=1 xadvance=6 page=0\n"
        "char id=268 x=5 y=0 width=5 height=8 xoffset=1 yoffset=0 xadvance=6 page=0\n"
        "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=3 page=0\n";
    seed("small_" + page + ".fnt", 0, TextBytes(text));
  }
}

void TextSeeds() {
  const std::string harness = "text_drawing_fuzzer";
  Bytes seed;
  AppendRecord(seed, PatternFont(7, 11));
  seed.push_back(kSetPos);
  Append16(seed, 10);
  Append16(seed, 20);
  seed.push_back(kDrawText);
  AppendText(seed, "Really?");
  seed.push_back(kDrawRange);
  seed.push_back(2);
  seed.push_back(4);
  AppendText(seed, "Load...|Font");
  seed.push_back(kDrawGlyph);
  Append16(seed, 315);
  Append16(seed, 195);
  seed.push_back('A');
  seed.push_back(kDrawKeyed);
  Append16(seed, 0xFFFC);  // -4
  Append16(seed, 0);
  seed.push_back(169);
  seed.push_back(kReadText);
  AppendText(seed, "12");
  AppendKeys(seed, {'1', '2', '3', 8, 27, 200, 13});
  seed.push_back(kEditText);
  AppendText(seed, "name.fon");
  seed.push_back(34);
  AppendKeys(seed, {8, 8, 'x', 13});
  WriteSeed(harness, "font-7x11", seed);

  Bytes large;
  AppendRecord(large, PatternFont(14, 17));
  large.push_back(kSetPos);
  Append16(large, 300);
  Append16(large, 190);
  large.push_back(kDrawText);
  AppendText(large, "past the edge");
  large.push_back(kNewFont);
  AppendRecord(large, Bytes{255, 255, 9, 9, 9});
  large.push_back(kDrawText);
  AppendText(large, "!!");
  large.push_back(kReadText);
  AppendText(large, "abc");
  AppendKeys(large, {'x', 8, 13});
  WriteSeed(harness, "font-14x17-then-short-record", large);
}

// ---- Editor sessions --------------------------------------------------------------------

struct Session {
  Bytes bytes;
};

// A step of the given kind at (x, y), in the first area that holds the point
// within the reach of the offset bytes.
void Point(Session& session, fuzz::SessionStepKind kind, int x, int y) {
  for (std::size_t i = 0; i < fuzz::kSessionAreas.size(); ++i) {
    const fuzz::Area& area = fuzz::kSessionAreas[i];
    const int a = x - area.x, b = y - area.y;
    if (a < 0 || b < 0 || a >= area.width || b >= area.height) continue;
    session.bytes.push_back(static_cast<std::uint8_t>(kind | i << 3));
    session.bytes.push_back(static_cast<std::uint8_t>(a));
    session.bytes.push_back(static_cast<std::uint8_t>(b));
    return;
  }
  std::fprintf(stderr, "fuzz_make_seeds: no area holds (%d, %d)\n", x, y);
  std::exit(1);
}

// A click and time for the command, menu or click sound it starts.
void Click(Session& session, int x, int y) {
  Point(session, fuzz::kClickAndWait, x, y);
}

void Pause(Session& session) {
  session.bytes.insert(session.bytes.end(), {fuzz::kRelease, 199, 0});
}

void Type(Session& session, std::initializer_list<std::uint16_t> keys) {
  for (std::uint16_t key : keys) {
    std::size_t index = 0;
    while (fuzz::kSessionKeys[index] != key) ++index;
    session.bytes.insert(session.bytes.end(), {fuzz::kKey, static_cast<std::uint8_t>(index), 60});
  }
}

// Menu-bar cells by their labels' rows: QUIT LOAD SAVE FONT UNDO on the left,
// COPY SWAP CLEAR COLOR DOS.. on the right.
constexpr int kLeftColumn = 260, kRightColumn = 295;
constexpr int kRow[5] = {6, 18, 30, 42, 54};

Session NewSession(int width, int height) {
  return Session{
      {static_cast<std::uint8_t>(width - 1), static_cast<std::uint8_t>(height - 1), 255}};
}

void ConfirmYeah(Session& session) {
  Pause(session);
  Click(session, 180, 38);
  Pause(session);
}

void SessionSeeds() {
  const std::string harness = "editor_session_fuzzer";
  constexpr std::uint16_t kEnter = pc::kKeyEnter;

  Session load = NewSession(5, 9);
  Click(load, kLeftColumn, kRow[1]);  // LOAD > Font, a
  Click(load, 160, 37);
  ConfirmYeah(load);
  Type(load, {'a', kEnter});
  Pause(load);
  Click(load, 210, 115);  // paint, then drag in the grid
  Point(load, fuzz::kPressDown, 205, 112);
  Point(load, fuzz::kMoveTo, 215, 130);
  Pause(load);
  Click(load, kLeftColumn, kRow[4]);  // UNDO
  WriteSeed(harness, "load-font-paint-undo", load.bytes);

  Session large = NewSession(14, 17);
  Click(large, kLeftColumn, kRow[1]);  // LOAD > Font, b (14 x 17), then c (no font)
  Click(large, 160, 37);
  ConfirmYeah(large);
  Type(large, {'b', kEnter});
  Pause(large);
  Point(large, fuzz::kLongClick, 205, 78);  // the arrow pad
  Click(large, 240, 98);                    // the width bar
  Click(large, 285, 120);                   // a swatch
  Click(large, 30, 40);                     // a character
  Click(large, kLeftColumn, kRow[1]);
  Click(large, 160, 37);
  ConfirmYeah(large);
  Type(large, {kEnter});
  Pause(large);
  Click(large, kLeftColumn, kRow[1]);
  Click(large, 160, 37);
  ConfirmYeah(large);
  Type(large, {pc::kKeyBackspace, pc::kKeyBackspace, pc::kKeyBackspace, pc::kKeyBackspace,
               pc::kKeyBackspace, 'c', kEnter});
  Pause(large);
  Click(large, 160, 60);  // the message box
  WriteSeed(harness, "load-largest-font-and-no-font", large.bytes);

  Session palette = NewSession(7, 11);
  Click(palette, kLeftColumn, kRow[1]);  // LOAD > Palette, p then q
  Click(palette, 160, 61);
  ConfirmYeah(palette);
  Type(palette, {'p', kEnter});
  Pause(palette);
  Click(palette, kLeftColumn, kRow[1]);
  Click(palette, 160, 61);
  ConfirmYeah(palette);
  Type(palette, {'q', kEnter});
  Pause(palette);
  Click(palette, 160, 60);
  WriteSeed(harness, "load-palettes", palette.bytes);

  Session resize = NewSession(3, 3);
  Click(resize, kLeftColumn, kRow[3]);  // FONT > Resize to 14 x 17, then 1 x 1
  Click(resize, 180, 61);
  ConfirmYeah(resize);
  Type(resize, {'1', '4', kEnter});
  Pause(resize);
  Type(resize, {'1', '7', kEnter});
  Pause(resize);
  Click(resize, 260, 190);  // paint at the bottom of the largest grid
  Click(resize, kLeftColumn, kRow[3]);
  Click(resize, 180, 61);
  ConfirmYeah(resize);
  Type(resize, {'1', kEnter});
  Pause(resize);
  Type(resize, {'0', kEnter});
  Pause(resize);
  Click(resize, kLeftColumn, kRow[4]);  // UNDO
  WriteSeed(harness, "resize", resize.bytes);

  Session font_menu = NewSession(7, 11);
  for (int item_y : {37, 49, 73}) {  // Shift, Clear, Add czech
    Click(font_menu, kLeftColumn, kRow[3]);
    Click(font_menu, 180, item_y);
    Pause(font_menu);
  }
  Click(font_menu, kLeftColumn, kRow[3]);  // Preview, closed by a click
  Click(font_menu, 180, 85);
  Pause(font_menu);
  Click(font_menu, 100, 100);
  Pause(font_menu);
  Click(font_menu, kLeftColumn, kRow[3]);  // Try, typed and ended
  Click(font_menu, 180, 97);
  Pause(font_menu);
  Type(font_menu, {'a', 'b', 135, pc::kKeyBackspace, kEnter});
  Pause(font_menu);
  WriteSeed(harness, "font-menu", font_menu.bytes);

  Session colours = NewSession(7, 11);
  Click(colours, 290, 150);               // a swatch
  Click(colours, kRightColumn, kRow[3]);  // COLOR > Swap, picking from the glyph
  Click(colours, 180, 37);
  Pause(colours);
  Click(colours, 215, 125);
  Pause(colours);
  Click(colours, kRightColumn, kRow[3]);  // COLOR > Replace
  Click(colours, 180, 49);
  Pause(colours);
  Click(colours, 220, 130);
  Pause(colours);
  Click(colours, 260, 78);  // the colour box
  WriteSeed(harness, "colours", colours.bytes);

  Session characters = NewSession(7, 11);
  for (int row : {0, 1, 2}) {  // COPY, SWAP, CLEAR, each with a character picked
    Click(characters, kRightColumn, kRow[row]);
    Pause(characters);
    Click(characters, 50, 60);
    Pause(characters);
  }
  WriteSeed(harness, "copy-swap-clear", characters.bytes);

  Session save = NewSession(4, 6);
  Click(save, kLeftColumn, kRow[2]);  // SAVE d, then load it back; DOS.. and QUIT
  Pause(save);
  Type(save, {'d', kEnter});
  Pause(save);
  Click(save, kLeftColumn, kRow[1]);
  Click(save, 160, 37);
  ConfirmYeah(save);
  Type(save, {kEnter});
  Pause(save);
  Click(save, kRightColumn, kRow[4]);
  Pause(save);
  Click(save, 160, 60);
  Pause(save);
  Click(save, kLeftColumn, kRow[0]);
  ConfirmYeah(save);
  WriteSeed(harness, "save-dos-quit", save.bytes);
}

// glyphora09: the fixed boxes at (198, 0) take the first press; a message
// stays until Enter.
constexpr int kBoxX = 220;
constexpr int kBoxRow[4] = {18, 30, 42, 54};

void Session09Seeds() {
  const std::string harness = "editor09_session_fuzzer";
  constexpr std::uint16_t kEnter = pc::kKeyEnter;

  Session load = NewSession(6, 8);
  Click(load, kLeftColumn, kRow[1]);  // LOAD a, then c (no font), then d (not found)
  Click(load, kBoxX, kBoxRow[0]);
  Pause(load);
  Type(load, {'a', kEnter});
  Pause(load);
  Click(load, 210, 115);
  for (std::uint16_t name : {'c', 'd'}) {
    Click(load, kLeftColumn, kRow[1]);
    Click(load, kBoxX, kBoxRow[0]);
    Pause(load);
    Type(load, {name, kEnter});
    Pause(load);
    Type(load, {kEnter});
    Pause(load);
  }
  WriteSeed(harness, "load-fonts", load.bytes);

  Session font = NewSession(7, 11);
  for (int row : {0, 1, 3}) {  // FONT: SHIFT, CLEAR, CZECH
    Click(font, kLeftColumn, kRow[3]);
    Click(font, kBoxX, kBoxRow[row]);
    Pause(font);
  }
  Click(font, kLeftColumn, kRow[3]);  // FONT: RESIZE, confirmed, to 14 x 17
  Click(font, kBoxX, kBoxRow[2]);
  Pause(font);
  Click(font, kBoxX, kBoxRow[0]);
  Pause(font);
  Type(font, {'1', '4', kEnter});
  Pause(font);
  Type(font, {'1', '7', kEnter});
  Pause(font);
  Click(font, kLeftColumn, kRow[4]);  // UNDO
  WriteSeed(harness, "font-box", font.bytes);

  Session colours = NewSession(7, 11);
  for (int row : {0, 1}) {  // COLOR: REPLACE and SWAP, each picking from the glyph
    Click(colours, kRightColumn, kRow[3]);
    Click(colours, kBoxX, kBoxRow[row]);
    Pause(colours);
    Click(colours, 215, 125);
    Pause(colours);
  }
  WriteSeed(harness, "colour-box", colours.bytes);

  Session save = NewSession(5, 5);
  Click(save, kLeftColumn, kRow[2]);  // SAVE d, SAVE a bitmap name (the sheet view)
  Pause(save);
  Type(save, {'d', kEnter});
  Pause(save);
  Click(save, kLeftColumn, kRow[2]);
  Pause(save);
  Type(save, {'d', '.', 'b', 'm', 'p', kEnter});
  for (int i = 0; i < 16; ++i) Pause(save);
  Click(save, kRightColumn, kRow[0]);  // COPY with a character picked
  Pause(save);
  Click(save, 50, 60);
  Pause(save);
  Click(save, kRightColumn, kRow[4]);  // DOS..
  Pause(save);
  Click(save, kLeftColumn, kRow[0]);  // QUIT, confirmed
  Click(save, kBoxX, kBoxRow[0]);
  WriteSeed(harness, "save-sheet-dos-quit", save.bytes);
}

// ---- glyphora09's data file --------------------------------------------------------

void DataFileSeeds() {
  const std::string harness = "data_files09_fuzzer";
  const Bytes built = glyphora09::BuiltDataFile();
  WriteSeed(harness, "built", built);
  Bytes longer = built;
  Append(longer, Bytes(20, 1));
  WriteSeed(harness, "built-with-more", longer);
  WriteSeed(harness, "built-one-short", Bytes(built.begin(), built.end() - 1));
  glyphora09::Picture largest{118, 126, Bytes(118 * 126, 0)};
  for (std::size_t i = 0; i < largest.pixels.size(); ++i) {
    largest.pixels[i] = static_cast<std::uint8_t>(i % 251);
  }
  WriteSeed(harness, "largest",
            glyphora09::DataFileBytes(fonts::Font{PatternFont(14, 17)}, largest));
  const std::tuple<const char*, int, int> bad_sizes[] = {
      {"picture-0-wide", 0, 13}, {"picture-119-wide", 119, 1}, {"picture-127-high", 1, 127}};
  for (const auto& [name, width, height] : bad_sizes) {
    const glyphora09::Picture picture{static_cast<std::uint16_t>(width),
                                      static_cast<std::uint16_t>(height),
                                      Bytes(static_cast<std::size_t>(width * height), 5)};
    WriteSeed(harness, name, glyphora09::DataFileBytes(fonts::Font{PatternFont(2, 3)}, picture));
  }
  Bytes not_a_font = built;
  not_a_font[0] = 15;
  WriteSeed(harness, "width-15", not_a_font);
  WriteSeed(harness, "font-only", PatternFont(3, 4));
}

// ---- Inputs of faults found before ---------------------------------------------------

Bytes HexBytes(const fs::path& path) {
  std::ifstream in(path);
  Bytes bytes;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string word;
    while (words >> word) {
      std::size_t used = 0;
      const unsigned long value = std::stoul(word, &used, 16);
      if (used != word.size() || value > 0xFF) {
        std::fprintf(stderr, "fuzz_make_seeds: %s: not a byte: %s\n", path.c_str(), word.c_str());
        std::exit(1);
      }
      bytes.push_back(static_cast<std::uint8_t>(value));
    }
  }
  return bytes;
}

void RegressionSeeds(const fs::path& regressions) {
  if (!fs::is_directory(regressions)) return;
  for (const auto& harness : fs::directory_iterator(regressions)) {
    for (const auto& file : fs::directory_iterator(harness.path())) {
      if (file.path().extension() != ".hex") continue;
      WriteSeed(harness.path().filename().string(), "regression-" + file.path().stem().string(),
                HexBytes(file.path()));
    }
  }
}

}  // namespace

// A PNG chunk: length, type, data and CRC.
void AppendChunk(Bytes& png, std::string_view type, const Bytes& data) {
  const auto put32 = [&png](std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
      png.push_back(static_cast<std::uint8_t>(value >> shift));
  };
  put32(static_cast<std::uint32_t>(data.size()));
  Bytes typed(type.begin(), type.end());
  typed.insert(typed.end(), data.begin(), data.end());
  png.insert(png.end(), typed.begin(), typed.end());
  put32(static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

// A small palette PNG whose front holds 60 compressed text chunks of 1 MiB
// each: a reader that keeps its text chunks spends 60 MiB on 60 KB.
Bytes TextFloodPng(const Bytes& small_png) {
  const Bytes zeros(std::size_t{1} << 20, 0);
  Bytes packed(compressBound(static_cast<uLong>(zeros.size())));
  uLongf packed_size = packed.size();
  compress2(packed.data(), &packed_size, zeros.data(), static_cast<uLong>(zeros.size()), 9);
  packed.resize(packed_size);
  Bytes text = {'C', 0, 0};
  text.insert(text.end(), packed.begin(), packed.end());
  constexpr std::size_t kSignatureAndHeader = 8 + 25;
  Bytes flood(small_png.begin(), small_png.begin() + kSignatureAndHeader);
  for (int i = 0; i < 60; ++i) AppendChunk(flood, "zTXt", text);
  flood.insert(flood.end(), small_png.begin() + kSignatureAndHeader, small_png.end());
  return flood;
}

// Small pictures of every kind the readers take: both writers' files, a
// 4-bit BMP, an RLE8 and an RLE4 one with deltas and absolute runs.
void PictureSeeds() {
  const std::string harness = "picture_readers_fuzzer";
  pictures::IndexedImage image = pictures::MakeIndexedImage(23, 7);
  for (std::size_t i = 0; i < image.indices.size(); ++i) {
    image.indices[i] = static_cast<std::uint8_t>(i % 13);
  }
  image.colours = {{1, 2, 3}, {200, 100, 50}, {9, 9, 9}};
  image.transparent = 2;
  for (const pictures::PictureFormat& format : pictures::PictureFormats()) {
    WriteSeed(harness, "small" + std::string(format.extension), format.write(image));
    if (format.extension == ".png")
      WriteSeed(harness, "text_flood.png", TextFloodPng(format.write(image)));
  }
  const Bytes header = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0, 40, 0, 0,   0,   8,   0,
                        0,   0,   4, 0, 0, 0, 1, 0, 4, 0, 2,  0, 0, 0, 0,  0, 0,   0,   0,   0,
                        0,   0,   0, 0, 2, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  0, 255, 255, 255, 0};
  Bytes rle4 = header;
  const Bytes rle4_data = {3, 0x10, 0, 2, 1, 1, 0, 5, 0x01, 0x01, 0x10, 0, 0, 0, 0, 1};
  rle4.insert(rle4.end(), rle4_data.begin(), rle4_data.end());
  WriteSeed(harness, "rle4.bmp", rle4);
  Bytes rle8 = header;
  rle8[28] = 8;
  rle8[30] = 1;
  const Bytes rle8_data = {2, 1, 0, 3, 0, 1, 1, 0, 0, 2, 2, 1, 4, 1, 0, 0, 0, 1};
  rle8.insert(rle8.end(), rle8_data.begin(), rle8_data.end());
  WriteSeed(harness, "rle8.bmp", rle8);
  Bytes four_bits = header;
  four_bits[30] = 0;
  four_bits.insert(four_bits.end(), 16, 0x01);
  WriteSeed(harness, "four-bits.bmp", four_bits);
  WriteSeed(harness, "sheet.bmp", Sheet(8, 10));
}

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz_make_seeds DIRECTORY REGRESSIONS\n");
    return 2;
  }
  SeedRoot() = argv[1];
  FontSeeds();
  SheetSeeds();
  PictureSeeds();
  PaletteSeeds();
  ScriptSeeds();
  TextSeeds();
  ImportSeeds();
  SessionSeeds();
  Session09Seeds();
  DataFileSeeds();
  RegressionSeeds(argv[2]);
  return 0;
}
