// The table: each group of rows in a function of its own.
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "bmp_writer.h"
#include "fixtures.h"
#include "fonts/font.h"
#include "pictures/picture_formats.h"
#include "pictures/png.h"
#include "row.h"
#include "scripts.h"

namespace damaged {

namespace {

using converter_tests::BmpBytes;
using converter_tests::BmpOptions;

constexpr const char* kBanner09 = "GLYPHORA ver.0.9  Creating fonts in 256colors/320x200\n";
constexpr const char* kNotAFont = " Not a font file ";
// glyphora09's font messages begin with the code 127.
constexpr const char* kMark = "\x7f";

// glyphora09 finds its two data files in the directory it starts in.
Row EditorRow(Program program, const std::string& name) {
  Row row;
  row.name = name;
  row.program = program;
  if (program == Program::kGlyphora09) {
    row.files = {{"glyphora.pal", BuiltPaletteFile()}, {"glyphora.dat", BuiltDataFile()}};
  }
  return row;
}

// The usual sheet's picture written as a PNG.
Bytes SheetPng() {
  const Bytes bmp = BmpBytes({});
  return pictures::PngBytes(pictures::ReadPicture(bmp).value);
}

Row SheetRow(const std::string& name, const Bytes& sheet) {
  Row row;
  row.name = name;
  row.program = Program::kGlyphcut;
  row.files = {{"sheet.bmp", sheet}};
  row.script = glyphcut::Answers("sheet");
  return row;
}

// What is left afterwards: every directory and file the row put there, and
// the files the run wrote.
void ExpectLeft(Row& row, const std::vector<std::pair<std::string, Bytes>>& written = {}) {
  std::set<std::string> names;
  for (const auto& directory : row.directories) {
    for (std::size_t slash = directory.find('/'); slash != std::string::npos;
         slash = directory.find('/', slash + 1)) {
      names.insert(directory.substr(0, slash + 1));
    }
    names.insert(directory + "/");
  }
  if (row.disk) {
    names.insert(row.disk->path + "/");
    if (row.disk->fill) names.insert(row.disk->path + "/filler");
  }
  for (const auto& file : row.files) names.insert(file.first);
  for (const auto& pipe : row.pipes) names.insert(pipe);
  for (const auto& file : written) names.insert(file.first);
  row.written = written;
  row.listing.assign(names.begin(), names.end());
}

std::string StartScript(Program program) {
  return program == Program::kGlyphora ? glyphora::Start() : glyphora09::Start();
}

// Loads the named font; the prompt of glyphora offers the name it was given
// before, which is taken back first.
std::string LoadScript(Program program, const std::string& name, bool after_another = false) {
  return program == Program::kGlyphora ? glyphora::LoadFont(name, after_another ? kEraseAll : 0)
                                       : glyphora09::Load(name);
}

std::string SaveScript(Program program, const std::string& name, bool after_another = false) {
  return program == Program::kGlyphora ? glyphora::Save(name, after_another ? kEraseAll : 0)
                                       : glyphora09::Save(name);
}

std::string AnswerScript(Program program, bool yes) {
  return program == Program::kGlyphora ? glyphora::Answer(yes) : glyphora09::Answer(yes);
}

std::string DumpMessageScript(Program program) {
  return program == Program::kGlyphora ? glyphora::DumpAndCloseMessage()
                                       : glyphora09::DumpAndCloseMessage();
}

const char* Prefix(Program program) {
  return program == Program::kGlyphora ? "glyphora_" : "glyphora09_";
}

// The message of a failed font load or of SAVE's path check, in each
// editor's form.
void ExpectFontMessage(Row& row, const std::string& text) {
  if (row.program == Program::kGlyphora) {
    row.message = Message::kBox;
    row.text = text;
  } else {
    row.message = Message::kBox09;
    row.text = kMark + text;
  }
}

// ---- Font files ---------------------------------------------------------------

// A good font is loaded, then the damaged one (with no bytes, a named pipe),
// which is refused; saved afterwards, the edited font is still the good one.
Row RefusedFontRow(Program program, const std::string& name, const std::optional<Bytes>& damaged,
                   const std::string& message = kNotAFont) {
  const Bytes good = PatternFont(5, 6);
  Row row = EditorRow(program, std::string(Prefix(program)) + "font_" + name);
  row.files.push_back({"good.fon", good});
  if (damaged) {
    row.files.push_back({"damaged.fon", *damaged});
  } else {
    row.pipes.push_back("damaged.fon");
  }
  row.script = StartScript(program) + LoadScript(program, "good") +
               LoadScript(program, "damaged", true) + DumpMessageScript(program) +
               SaveScript(program, "after", true);
  ExpectFontMessage(row, message);
  ExpectLeft(row, {{"after.fon", good}});
  return row;
}

// A file that loads: saved again, the edited font is its first
// 140 + 138 * W * H bytes.
Row LoadedFontRow(Program program, const std::string& name, const Bytes& file, const Bytes& font) {
  Row row = EditorRow(program, std::string(Prefix(program)) + "font_" + name);
  row.files.push_back({"loaded.fon", file});
  row.script =
      StartScript(program) + LoadScript(program, "loaded") + SaveScript(program, "after", true);
  ExpectLeft(row, {{"after.fon", font}});
  return row;
}

void AddFontRows(std::vector<Row>& rows, Program program) {
  const Bytes font = PatternFont(7, 11);
  for (std::size_t cut = 0; cut < fonts::kHeaderBytes; ++cut) {
    rows.push_back(
        RefusedFontRow(program, "cut_in_header_at_" + std::to_string(cut), Front(font, cut)));
  }
  for (const std::size_t cut :
       {std::size_t{140}, std::size_t{140 + 77 * 40 + 3}, font.size() - 1}) {
    rows.push_back(
        RefusedFontRow(program, "cut_in_glyphs_at_" + std::to_string(cut), Front(font, cut)));
  }
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{0, 11}, Size{15, 11}, Size{18, 11}, Size{255, 11}, Size{7, 0},
                          Size{7, 18}, Size{7, 255}}) {
    // As long as the size bytes ask for: only the sizes make it no font.
    const std::string name =
        "size_" + std::to_string(size.width) + "_by_" + std::to_string(size.height);
    rows.push_back(RefusedFontRow(program, name, PatternFont(size.width, size.height)));
  }
  // 255 x 255 would be 8,973,590 bytes, 60,694 counted in 16 bits: a file of
  // 64 KiB is long enough for a reader whose size arithmetic overflows.
  Bytes huge = PatternFont(14, 17);
  huge.resize(65'536, 0x33);
  huge[0] = huge[1] = 255;
  rows.push_back(RefusedFontRow(program, "size_255_by_255", huge));
  rows.push_back(RefusedFontRow(program, "a_named_pipe", std::nullopt, " DosError "));
  rows.push_back(LoadedFontRow(program, "size_7_by_15", PatternFont(7, 15), PatternFont(7, 15)));
  const Bytes small = PatternFont(5, 6);
  rows.push_back(LoadedFontRow(program, "with_bytes_after_the_font",
                               Concatenated(small, Bytes(100, 0xEE)), small));
}

// ---- File names -----------------------------------------------------------------

struct NameCase {
  std::string name;
  std::string typed;
  // What the row puts there beside the editor's own files.
  std::vector<std::string> directories;
  std::vector<std::pair<std::string, Bytes>> files;
  // Empty: no message.
  std::string load_message;
  std::string save_message;
  // The file a load reads, or a save writes; empty: none.
  std::string file_used;
  // The prompt is cancelled: nothing is read or written, and no message.
  bool cancelled = false;
};

// The prompts hold at most 34 (glyphora) or 40 (glyphora09) characters; what
// is typed beyond that is lost, then ".fon" is added.
std::string LongName(Program program) {
  return std::string(program == Program::kGlyphora ? 34 : 40, 'a') + ".fon";
}

std::vector<NameCase> NameCases(Program program) {
  const std::string path_not_found = " Path not found ";
  return {
      {"empty", "", {}, {}, "", "", "", true},
      {"typed_255_long", std::string(255, 'a'), {}, {}, "", "", LongName(program)},
      {"with_a_dot_in_a_directory", "dir.d/name", {"dir.d"}, {}, "", "", "dir.d/n"},
      {"naming_a_directory", "folder", {"folder.fon"}, {}, " DosError ", " DosError ", ""},
      {"in_a_missing_directory", "nodir/x", {}, {}, path_not_found, path_not_found, ""},
      {"through_a_file", "plain/x", {}, {{"plain", {1, 2, 3}}}, path_not_found, path_not_found, ""},
  };
}

// LOAD under the name: the file it names is loaded, or the message is shown
// and the edited font (the interface font) stays.
Row LoadNameRow(Program program, const NameCase& test) {
  const Bytes good = PatternFont(5, 6);
  Row row = EditorRow(program, std::string(Prefix(program)) + "load_name_" + test.name);
  row.directories = test.directories;
  row.files.insert(row.files.end(), test.files.begin(), test.files.end());
  row.script = StartScript(program) + LoadScript(program, test.typed);
  Bytes edited = InterfaceFont();
  if (!test.load_message.empty()) {
    ExpectFontMessage(row, test.load_message);
    row.script += DumpMessageScript(program);
  } else if (!test.cancelled) {
    row.files.push_back({test.file_used, good});
    edited = good;
  }
  row.script += SaveScript(program, "after", true);
  ExpectLeft(row, {{"after.fon", edited}});
  return row;
}

// SAVE under the name: the file it names is written, or the message is shown,
// nothing is written, and a later SAVE works.
Row SaveNameRow(Program program, const NameCase& test) {
  Row row = EditorRow(program, std::string(Prefix(program)) + "save_name_" + test.name);
  row.directories = test.directories;
  row.files.insert(row.files.end(), test.files.begin(), test.files.end());
  row.script = StartScript(program) + SaveScript(program, test.typed);
  if (!test.save_message.empty()) {
    if (program == Program::kGlyphora09 && test.save_message == " DosError ") {
      row.message = Message::kBox09;
      row.text = "DosError";  // SAVE's own message has no mark and no blanks
    } else {
      ExpectFontMessage(row, test.save_message);
    }
    row.script += DumpMessageScript(program) + SaveScript(program, "after", true);
    ExpectLeft(row, {{"after.fon", InterfaceFont()}});
  } else if (test.cancelled) {
    row.script += SaveScript(program, "after", true);
    ExpectLeft(row, {{"after.fon", InterfaceFont()}});
  } else {
    ExpectLeft(row, {{test.file_used, InterfaceFont()}});
  }
  return row;
}

void AddNameRows(std::vector<Row>& rows, Program program) {
  for (const NameCase& test : NameCases(program)) {
    rows.push_back(LoadNameRow(program, test));
    rows.push_back(SaveNameRow(program, test));
  }
}

// ---- Faults while saving --------------------------------------------------------

// SAVE onto a full disk: the older file stays whole, no temporary file is
// left, and a SAVE elsewhere works afterwards.
Row FullDiskSaveRow(Program program) {
  Row row = EditorRow(program, std::string(Prefix(program)) + "save_onto_a_full_disk");
  row.disk = Disk{"full", "size=64k", true};
  row.files.push_back({"full/old.fon", Bytes(100, 42)});
  row.script = StartScript(program) + SaveScript(program, "full/old") +
               AnswerScript(program, true) + DumpMessageScript(program) +
               SaveScript(program, "after", true);
  row.message = program == Program::kGlyphora ? Message::kBox : Message::kBox09;
  row.text = program == Program::kGlyphora ? " DosError " : "DosError";
  ExpectLeft(row, {{"after.fon", InterfaceFont()}});
  return row;
}

// SAVE under the name of another font after a LOAD asks first: answered
// "NNNO..." it writes nothing, and the loaded font is saved elsewhere after.
// "YEAH!!!" replaces the file.
Row SaveOverAnotherFontRow(Program program, bool yes) {
  const Bytes good = PatternFont(5, 6), other = PatternFont(7, 11);
  Row row = EditorRow(program, std::string(Prefix(program)) + "save_over_another_font_" +
                                   (yes ? "answered_yeah" : "answered_nnno"));
  row.files.push_back({"good.fon", good});
  row.files.push_back({"hero2.fon", other});
  row.script = StartScript(program) + LoadScript(program, "good") +
               SaveScript(program, "hero2", true) + AnswerScript(program, yes);
  if (yes) {
    ExpectLeft(row, {{"hero2.fon", good}});
  } else {
    row.script += SaveScript(program, "after", true);
    ExpectLeft(row, {{"after.fon", good}});
  }
  return row;
}

// A sheet that cannot be read ends glyphcut with the run-time error report.
Row UnreadableSheetRow(const std::string& name, const std::string& typed, int status,
                       const std::string& file) {
  Row row = SheetRow("glyphcut_sheet_" + name, {});
  row.files.clear();
  row.script = glyphcut::Answers(typed);
  row.status = status;
  row.message = Message::kReport;
  row.text = file;
  return row;
}

void AddGlyphcutNameRows(std::vector<Row>& rows) {
  const std::string not_bmp = "This isn't a .BMP file !";
  struct Case {
    std::string name, typed, message;
    std::vector<std::string> directories;
    std::vector<std::pair<std::string, Bytes>> files;
  };
  const Case cases[] = {
      {"empty", "", "File not found."},
      // ".bmp" added to 252 characters or more would not fit in the name.
      {"typed_255_long", std::string(255, 'a'), not_bmp},
      {"with_a_dot_in_a_directory",
       "dir.d/sheet",
       not_bmp,
       {"dir.d"},
       {{"dir.d/sheet.bmp", BmpBytes({})}}},
      {"in_a_missing_directory", "nodir/sheet", "Path not found."},
      {"through_a_file", "plain/sheet", "Path not found.", {}, {{"plain", {1, 2, 3}}}},
      {"extension_in_capitals", "SHEET.BMP", not_bmp, {}, {{"SHEET.BMP", BmpBytes({})}}},
      {"png_extension_in_capitals", "SHEET.PNG", not_bmp, {}, {{"SHEET.PNG", SheetPng()}}},
  };
  for (const Case& test : cases) {
    Row row = SheetRow("glyphcut_name_" + test.name, {});
    row.directories = test.directories;
    row.files = test.files;
    row.script = glyphcut::Answers(test.typed);
    row.status = 1;
    row.message = Message::kConsoleLine;
    row.text = test.message;
    ExpectLeft(row);
    rows.push_back(row);
  }
  // The longest name that still takes ".bmp": the font lands beside it.
  const std::string longest(251, 'a');
  Row longest_row = SheetRow("glyphcut_name_251_long_with_its_sheet", {});
  longest_row.files = {{longest + ".bmp", BmpBytes({})}};
  longest_row.script = glyphcut::Answers(longest);
  ExpectLeft(longest_row, {{longest + ".fon", SheetFont()}});
  rows.push_back(longest_row);

  Row directory = UnreadableSheetRow("naming_a_directory", "folder", 5, "folder.bmp");
  directory.directories = {"folder.bmp"};
  ExpectLeft(directory);
  rows.push_back(directory);
  Row pipe = UnreadableSheetRow("a_named_pipe", "sheet", 5, "sheet.bmp");
  pipe.pipes = {"sheet.bmp"};
  ExpectLeft(pipe);
  rows.push_back(pipe);
}

void AddGlyphcutSaveFaultRows(std::vector<Row>& rows) {
  const Bytes older(fonts::FontBytes(1, 1), 1);
  Row full = SheetRow("glyphcut_font_onto_a_full_disk", {});
  full.files = {{"full/sheet.bmp", BmpBytes({})}, {"full/sheet.fon", older}};
  full.disk = Disk{"full", "size=256k", true};
  full.script = glyphcut::Answers("full/sheet");
  full.status = 101;
  full.message = Message::kReport;
  full.text = "full/sheet.fon";
  ExpectLeft(full);
  rows.push_back(full);

  Row directory = SheetRow("glyphcut_font_onto_a_directory", BmpBytes({}));
  directory.directories = {"sheet.fon"};
  directory.files.push_back({"sheet.fon/inner", older});
  directory.status = 5;
  directory.message = Message::kReport;
  directory.text = "sheet.fon";
  ExpectLeft(directory);
  rows.push_back(directory);
}

// ---- Palette files ----------------------------------------------------------------

void AddPaletteRows(std::vector<Row>& rows) {
  struct Case {
    std::string name, typed, file;
    std::optional<Bytes> bytes;  // none: a directory or a named pipe of that name
    std::string message;         // empty: the palette is loaded
  };
  const std::string not_pal = "Soubor není typu PAL";
  const Case cases[] = {
      {"768_bytes", "p", "p.pal", PaletteBytes(3), ""},
      {"2000_bytes", "long", "long.pal", PaletteBytes(5, 2000), ""},
      {"empty", "empty", "empty.pal", Bytes{}, not_pal},
      {"767_bytes", "short", "short.pal", PaletteBytes(7, 767), not_pal},
      {"extension_in_capitals", "P.PAL", "P.PAL", PaletteBytes(9), not_pal},
      {"missing", "none", "other.pal", PaletteBytes(9), "Soubor nenalezen"},
      {"in_a_missing_directory", "nodir/p", "other.pal", PaletteBytes(9), "Neplatná cesta"},
      {"through_a_file", "plain/p", "plain", PaletteBytes(9), "Neplatná cesta"},
      {"naming_a_directory", "folder", "folder.pal", std::nullopt, "DosError"},
      {"a_named_pipe", "pipe", "pipe.pal", std::nullopt, "DosError"},
  };
  for (const Case& test : cases) {
    Row row = EditorRow(Program::kGlyphora, "glyphora_palette_" + test.name);
    if (test.bytes) {
      row.files.push_back({test.file, *test.bytes});
    } else if (test.name == "a_named_pipe") {
      row.pipes.push_back(test.file);
    } else {
      row.directories.push_back(test.file);
    }
    row.script = glyphora::Start() + glyphora::LoadPalette(test.typed) + DumpAndShot();
    if (test.message.empty()) {
      row.shown_palette = Front(*test.bytes, 768);
    } else {
      row.message = Message::kBox;
      row.text = test.message;
      row.script += "dump @/message.dump\n";
      row.shown_palette = BuiltPaletteFile();
    }
    ExpectLeft(row);
    rows.push_back(row);
  }
}

// ---- glyphora09's data files -------------------------------------------------------

Bytes DataFile(const Bytes& font, int width, int height) {
  Bytes bytes = font;
  for (const int value : {width, height}) {
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
  }
  for (int i = 0; i < width * height; ++i) bytes.push_back(static_cast<std::uint8_t>(i + 1));
  return bytes;
}

// glyphora09 refuses to start: the banner line alone on the console, the
// report on standard error, the run-time error number as the exit code, no
// screen; nothing written.
enum class InPlace { kNothing, kDirectory, kPipe };

// With no bytes the file is missing, or a directory or a pipe stands in its
// place.
Row RefusedStartRow(const std::string& name, const std::string& file,
                    const std::optional<Bytes>& bytes, int status,
                    InPlace in_place = InPlace::kNothing) {
  Row row = EditorRow(Program::kGlyphora09, "glyphora09_start_" + name);
  std::erase_if(row.files, [&](const auto& entry) { return entry.first == file; });
  if (bytes) row.files.push_back({file, *bytes});
  if (in_place == InPlace::kDirectory) row.directories.push_back(file);
  if (in_place == InPlace::kPipe) row.pipes.push_back(file);
  row.script = glyphora09::Start() + "dump @/screen.dump\n";
  row.status = status;
  row.message = Message::kReport;
  row.text = file;
  row.whole_stdout = kBanner09;
  row.no_screen = true;
  ExpectLeft(row);
  return row;
}

void AddDataFileRows(std::vector<Row>& rows) {
  const std::string pal = "glyphora.pal", dat = "glyphora.dat";
  const Bytes& data = BuiltDataFile();
  const Bytes font = InterfaceFont();
  const std::size_t header = font.size();  // the picture's sizes begin here
  rows.push_back(RefusedStartRow("palette_missing", pal, std::nullopt, 2));
  rows.push_back(RefusedStartRow("palette_empty", pal, Bytes{}, 100));
  rows.push_back(RefusedStartRow("palette_767_bytes", pal, Front(BuiltPaletteFile(), 767), 100));
  rows.push_back(RefusedStartRow("palette_a_directory", pal, std::nullopt, 5, InPlace::kDirectory));
  rows.push_back(RefusedStartRow("palette_a_named_pipe", pal, std::nullopt, 5, InPlace::kPipe));
  rows.push_back(RefusedStartRow("data_missing", dat, std::nullopt, 2));
  rows.push_back(RefusedStartRow("data_a_directory", dat, std::nullopt, 5, InPlace::kDirectory));
  rows.push_back(RefusedStartRow("data_a_named_pipe", dat, std::nullopt, 5, InPlace::kPipe));
  for (const std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{139}, header - 1}) {
    rows.push_back(RefusedStartRow("data_cut_in_the_font_at_" + std::to_string(cut), dat,
                                   Front(data, cut), 110));
  }
  for (const std::size_t cut : {header, header + 1, header + 3}) {
    rows.push_back(RefusedStartRow("data_cut_in_the_picture_sizes_at_" + std::to_string(cut), dat,
                                   Front(data, cut), 100));
  }
  for (const std::size_t cut : {header + 4, data.size() - 1}) {
    rows.push_back(RefusedStartRow("data_cut_in_the_pixels_at_" + std::to_string(cut), dat,
                                   Front(data, cut), 100));
  }
  struct Size {
    int width, height;
  };
  for (const Size size :
       {Size{0, 13}, Size{26, 0}, Size{0, 0}, Size{119, 127}, Size{119, 1}, Size{1, 127}}) {
    rows.push_back(RefusedStartRow(
        "picture_" + std::to_string(size.width) + "_by_" + std::to_string(size.height), dat,
        DataFile(font, size.width, size.height), 111));
  }
  // The largest sizes the fields hold, with no pixels behind them: the sizes
  // are refused before any pixel is read.
  rows.push_back(RefusedStartRow("picture_65535_by_65535_without_pixels", dat,
                                 Concatenated(font, {0xFF, 0xFF, 0xFF, 0xFF}), 111));
  Bytes wide = data;
  wide[0] = 15;
  rows.push_back(RefusedStartRow("data_font_15_wide", dat, wide, 110));

  // Longer files than their layout start, and the largest picture fits.
  Row longer = EditorRow(Program::kGlyphora09, "glyphora09_start_with_longer_data_files");
  longer.files = {{pal, PaletteBytes(11, 2000)}, {dat, Concatenated(data, Bytes(100, 0xEE))}};
  longer.script = glyphora09::Start() + DumpAndShot() + glyphora09::Save("after");
  longer.shown_palette = PaletteBytes(11, 768);
  ExpectLeft(longer, {{"after.fon", font}});
  rows.push_back(longer);

  Row largest = EditorRow(Program::kGlyphora09, "glyphora09_start_picture_118_by_126");
  largest.files = {{pal, BuiltPaletteFile()}, {dat, DataFile(font, 118, 126)}};
  largest.script = glyphora09::Start() + glyphora09::Save("after");
  ExpectLeft(largest, {{"after.fon", font}});
  rows.push_back(largest);
}

// ---- Glyph sheets ---------------------------------------------------------------------

Row RefusedSheetRow(const std::string& name, const Bytes& sheet, const std::string& reason) {
  Row row = SheetRow("glyphcut_sheet_" + name, sheet);
  row.status = 1;
  row.message = Message::kConsoleLine;
  row.text = "This isn't a 320x200 256-colour BMP file: " + reason;
  ExpectLeft(row);
  return row;
}

Row AcceptedSheetRow(const std::string& name, const Bytes& sheet) {
  Row row = SheetRow("glyphcut_sheet_" + name, sheet);
  ExpectLeft(row, {{"sheet.fon", SheetFont()}});
  return row;
}

// The usual sheet's picture as a PNG named "sheet.png", typed whole.
Row PngSheetRow() {
  Row row = SheetRow("glyphcut_sheet_png", {});
  row.files = {{"sheet.png", SheetPng()}};
  row.script = glyphcut::Answers("sheet.png");
  ExpectLeft(row, {{"sheet.fon", SheetFont()}});
  return row;
}

void AddSheetRows(std::vector<Row>& rows) {
  rows.push_back(AcceptedSheetRow("usual", BmpBytes({})));
  rows.push_back(PngSheetRow());
  rows.push_back(AcceptedSheetRow("top_down", BmpBytes({.top_down = true})));
  rows.push_back(AcceptedSheetRow(
      "16_colours",
      BmpBytes({.colour_table = std::vector<converter_tests::BgrEntry>(16), .colours_used = 16})));
  rows.push_back(AcceptedSheetRow("with_bytes_after", Concatenated(BmpBytes({}), Bytes(100, 7))));

  const std::string text = "not a picture\n";
  rows.push_back(RefusedSheetRow("not_a_bmp", Bytes(text.begin(), text.end()),
                                 "it is neither a BMP nor a PNG picture."));
  struct Case {
    std::string name;
    BmpOptions options;
    std::string reason;
  };
  const std::size_t whole = BmpBytes({}).size();
  const auto no_palette = [](int bits) {
    return "it has " + std::to_string(bits) +
           " bits a pixel; save it with a palette (indexed mode) of 1, 4 or 8 bits.";
  };
  const Case cases[] = {
      {"640_wide", {.width = 640}, "its pixel data is shorter than its headers say."},
      {"160_wide", {.width = 160}, "it is 160x200 pixels."},
      {"319_wide", {.width = 319}, "it is 319x200 pixels."},
      {"199_high", {.height = 199}, "it is 320x199 pixels."},
      {"100_high_top_down", {.height = 100, .top_down = true}, "it is 320x100 pixels."},
      {"16_bits", {.bits = 16}, no_palette(16)},
      {"24_bits", {.bits = 24}, no_palette(24)},
      {"32_bits", {.bits = 32}, no_palette(32)},
      {"rle8_without_its_end",
       {.compression = 1},
       "its RLE data ends before its end-of-bitmap mark."},
      {"rle4_at_8_bits", {.compression = 2}, "it is RLE4 at 8 bits a pixel."},
      {"jpeg_compressed",
       {.compression = 4},
       "it is compressed by method 4; only uncompressed, RLE8 and RLE4 files are read."},
      {"300_colours",
       {.colours_used = 300},
       "its colour table claims 300 colours for 8 bits a pixel."},
      {"cut_in_the_colour_table", {.cut_to = 54 + 4 * 100}, "it ends inside its colour table."},
      {"pixels_inside_the_headers", {.pixel_offset = 20}, "its pixels begin inside its headers."},
      {"pixels_past_the_end",
       {.pixel_offset = 100'000, .cut_to = whole},
       "its pixel data is shorter than its headers say."},
      {"cut_in_the_pixels",
       {.cut_to = whole - 1},
       "its pixel data is shorter than its headers say."},
      {"minus_320_wide", {.width = -320}, "it is -320 x 200 pixels, an empty picture."},
  };
  for (const Case& test : cases) {
    rows.push_back(RefusedSheetRow(test.name, BmpBytes(test.options), test.reason));
  }
  // Fields of 4 GiB: pixels that begin past the end of the file, and an info
  // header that puts the colour table past the pixels.
  const Bytes sheet = BmpBytes({});
  Bytes far_pixels = sheet;
  for (int i = 10; i < 14; ++i) far_pixels[i] = 0xFF;
  rows.push_back(RefusedSheetRow("pixels_4_GiB_on", far_pixels,
                                 "its pixel data is shorter than its headers say."));
  Bytes huge_header = sheet;
  for (int i = 14; i < 18; ++i) huge_header[i] = 0xFF;
  rows.push_back(
      RefusedSheetRow("info_header_of_4_GiB", huge_header,
                      "its info header has 4294967295 bytes, which no known kind of BMP has."));
  // Cut at every byte of the two headers.
  for (std::size_t cut = 0; cut <= 54; ++cut) {
    const std::string reason = cut < 2    ? "it is neither a BMP nor a PNG picture."
                               : cut < 54 ? "it ends inside its headers."
                                          : "it ends inside its colour table.";
    rows.push_back(RefusedSheetRow("cut_at_" + std::to_string(cut), Front(sheet, cut), reason));
  }
}

// ---- Fonts of other programs ------------------------------------------------------

Bytes Le32Bytes(std::initializer_list<std::uint32_t> values) {
  Bytes bytes;
  for (std::uint32_t value : values) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
  return bytes;
}

// A PSF2 header: glyph count, bytes a glyph, height and width as given, a
// Unicode table flagged.
Bytes Psf2Header(std::uint32_t count, std::uint32_t glyph_bytes, std::uint32_t height,
                 std::uint32_t width) {
  return Le32Bytes({0x864AB572u, 0, 32, 1, count, glyph_bytes, height, width});
}

Bytes Joined(Bytes bytes, const std::string& more) {
  bytes.insert(bytes.end(), more.begin(), more.end());
  return bytes;
}

// A good font is loaded, then the damaged source through the import, which
// is refused; saved afterwards, the edited font is still the good one.
Row RefusedImportRow(const std::string& name, const std::string& file, const Bytes& bytes,
                     const std::string& reason, const std::vector<std::string>& directories = {}) {
  const Bytes good = PatternFont(5, 6);
  Row row = EditorRow(Program::kGlyphora, std::string("glyphora_import_") + name);
  row.files = {{"good.fon", good}, {file, bytes}};
  row.directories = directories;
  row.script = glyphora::Start() + glyphora::LoadFont("good") +
               glyphora::LoadFont(file, kEraseAll) + glyphora::DumpAndCloseMessage() +
               glyphora::Save("after", kEraseAll);
  ExpectFontMessage(row, kNotAFont);
  row.reason = reason;
  ExpectLeft(row, {{"after.fon", good}});
  return row;
}

// The fonts of a few kilobytes that once took gigabytes, froze or ended the
// editor: a PSF claiming 16 Mi glyphs, gzip that unpacks past its limit or
// has bytes after it, a named pipe or a device as the font or its page. Each
// is refused with the font kept; a BMFont of 137 page lines naming one page
// and a gzip of two members load.
void AddHostileImportRows(std::vector<Row>& rows) {
  const Bytes good_psf = Joined(Psf2Header(2, 8, 8, 8), std::string(16, '\x81') +
                                                            "A\xFF"
                                                            "B\xFF");
  Bytes bomb = Psf2Header(17u << 20, 1, 1, 1);
  bomb.resize(bomb.size() + (17u << 20), 0x80);
  rows.push_back(RefusedImportRow("psf_gzip_past_its_limit", "damaged.psf.gz", Gzipped(bomb),
                                  "it unpacks to more than 16777216 bytes"));
  rows.push_back(RefusedImportRow("psf_gzip_with_bytes_after", "damaged.psf.gz",
                                  Joined(Gzipped(good_psf), "junk"),
                                  "followed by 4 bytes that are not gzip data"));
  Row pipe =
      RefusedImportRow("psf_a_named_pipe", "damaged.psf", {}, "not a regular file (a named pipe)");
  std::erase_if(pipe.files, [](const auto& file) { return file.first == "damaged.psf"; });
  pipe.pipes = {"damaged.psf"};
  ExpectLeft(pipe, {{"after.fon", PatternFont(5, 6)}});
  rows.push_back(pipe);
  const std::string fnt_head = "info face=\"x\" unicode=1\ncommon lineHeight=4 base=4 pages=1\n";
  const auto char_line = [](int id, int x, int page) {
    return "char id=" + std::to_string(id) + " x=" + std::to_string(x) +
           " y=0 width=4 height=4 xoffset=0 yoffset=0 xadvance=4 page=" + std::to_string(page) +
           "\n";
  };
  Row pipe_page =
      RefusedImportRow("fnt_page_a_named_pipe", "damaged.fnt",
                       Joined({}, fnt_head + "page id=0 file=\"pipe.png\"\n" + char_line(65, 0, 0)),
                       "its page 0 pipe.png: not a regular file (a named pipe)");
  pipe_page.pipes = {"pipe.png"};
  ExpectLeft(pipe_page, {{"after.fon", PatternFont(5, 6)}});
  rows.push_back(pipe_page);
  rows.push_back(RefusedImportRow(
      "fnt_page_a_device", "damaged.fnt",
      Joined({}, fnt_head + "page id=0 file=\"/dev/zero\"\n" + char_line(65, 0, 0)),
      "its page 0 /dev/zero: not a regular file (a device)"));

  // 137 page lines naming one page of 2000 x 2000, a char on each.
  pictures::IndexedImage page = pictures::MakeIndexedImage(2000, 2000, 5);
  page.colours.assign(16, {});
  std::string pages_fnt = fnt_head;
  std::string chars;
  for (int i = 0; i < 137; ++i) {
    pages_fnt += "page id=" + std::to_string(i) + " file=\"big_0.png\"\n";
    chars += char_line(33 + i % 90, 4 * i, i);
  }
  const std::vector<std::pair<std::string, Bytes>> pages_files = {
      {"pages.fnt", Joined({}, pages_fnt + chars)}, {"big_0.png", pictures::PngBytes(page)}};
  // A gzip of two members: the font's lines in two halves, which zcat joins.
  std::string one_page = fnt_head + "page id=0 file=\"big_0.png\"\n";
  for (int i = 0; i < 90; ++i) one_page += char_line(33 + i, 4 * i, 0);
  const std::size_t half = one_page.size() / 2;
  const std::vector<std::pair<std::string, Bytes>> two_files = {
      {"two.fnt.gz", Concatenated(Gzipped(Joined({}, one_page.substr(0, half))),
                                  Gzipped(Joined({}, one_page.substr(half))))},
      {"big_0.png", pictures::PngBytes(page)}};
  for (const auto& [name, files, source] :
       {std::tuple{"fnt_137_pages_of_one_file", pages_files, "pages.fnt"},
        std::tuple{"fnt_gzip_of_two_members", two_files, "two.fnt.gz"}}) {
    Row row = EditorRow(Program::kGlyphora, std::string("glyphora_import_") + name);
    row.files = files;
    // The summary of what was imported waits in a message box.
    row.script = glyphora::Start() + glyphora::LoadFont(source) + glyphora::DumpAndCloseMessage() +
                 glyphora::Save("after", kEraseAll);
    ExpectLeft(row, {{"after.fon", ImportedAsLoaded(files, source)}});
    rows.push_back(row);
  }
}

void AddImportRows(std::vector<Row>& rows) {
  const Bytes psf = Joined(Psf2Header(2, 8, 8, 8), std::string(16, '\x81') +
                                                       "A\xFF"
                                                       "B\xFF");
  const std::string fnt_head =
      "info face=\"x\" unicode=1\ncommon lineHeight=8 base=8 pages=1\npage id=0 file=\"";
  const std::string fnt_char =
      "\"\nchar id=65 x=0 y=0 width=4 height=4 xoffset=0 yoffset=0 xadvance=4 page=0\n";
  // A whole gzip header (it holds NULs, so its length is given), then a cut stream.
  const std::string gzip_head("\x1F\x8B\x08\x00\x00\x00\x00\x00\x00\x03", 10);
  rows.push_back(RefusedImportRow("psf_truncated", "damaged.psf",
                                  Bytes(psf.begin(), psf.begin() + 20),
                                  "it ends inside its PSF2 header"));
  rows.push_back(RefusedImportRow("psf_huge", "damaged.psf",
                                  Joined(Psf2Header(1, 8, 0x7FFFFFFF, 0x7FFFFFFF), "A\xFF"),
                                  "not 1..256 on a side"));
  rows.push_back(RefusedImportRow("psf_count_lies", "damaged.psf",
                                  Joined(Psf2Header(100000, 8, 8, 8), std::string(16, '\x81')),
                                  "it claims 100000 glyphs of 8 bytes but holds 16"));
  rows.push_back(RefusedImportRow("psf_table_past_end", "damaged.psf",
                                  Bytes(psf.begin(), psf.end() - 1),
                                  "its Unicode table ends before its last glyph's entry"));
  rows.push_back(RefusedImportRow("psf_gzip_cut", "damaged.psf", Joined({}, gzip_head + "\x01\x02"),
                                  "its gzip data"));
  rows.push_back(RefusedImportRow("fnt_page_missing", "damaged.fnt",
                                  Joined({}, fnt_head + "gone.png" + fnt_char),
                                  "its page 0 gone.png: No such file or directory"));
  rows.push_back(RefusedImportRow("fnt_page_is_a_directory", "damaged.fnt",
                                  Joined({}, fnt_head + "pages" + fnt_char),
                                  "its page 0 pages: Is a directory", {"pages"}));
  rows.push_back(RefusedImportRow("bdf_garbage", "damaged.bdf",
                                  Joined({}, "STARTFONT 2.1\nCHARS 4294967295\nSTARTCHAR"),
                                  "it is not a font that can be imported"));
  rows.push_back(
      RefusedImportRow("ttf_garbage", "damaged.ttf",
                       Joined(Le32Bytes({0x00000100u, 0x0400FFFFu}), std::string(64, '\xFF')),
                       "it is not a font that can be imported"));
}

}  // namespace

std::vector<Row> AllRows() {
  std::vector<Row> rows;
  for (const Program program : {Program::kGlyphora, Program::kGlyphora09}) {
    AddFontRows(rows, program);
    AddNameRows(rows, program);
    rows.push_back(FullDiskSaveRow(program));
    for (const bool yes : {false, true}) rows.push_back(SaveOverAnotherFontRow(program, yes));
  }
  AddPaletteRows(rows);
  AddDataFileRows(rows);
  AddSheetRows(rows);
  AddGlyphcutNameRows(rows);
  AddGlyphcutSaveFaultRows(rows);
  AddImportRows(rows);
  AddHostileImportRows(rows);
  return rows;
}

}  // namespace damaged
