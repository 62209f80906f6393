// Glyph sheets of any bytes: glyphcut's sheet reader, and the whole converter
// run on the sheet.
//
// An accepted file is a 320 x 200 picture of at most 256 colours; one of 8
// bits a pixel without compression gives the 64,000 pixel bytes that stand at
// the offset its file header names, unchanged, upright; a refused file gives
// no picture and a line that says why. The converter,
// answered with the glyph size that bytes 6 and 7 of the file (the unused
// reserved field) choose, writes a font file only for an accepted sheet and a
// size of 1..14 by 1..17, and the font's glyph pixels are the sheet's cells.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "converter/glyphcut.h"
#include "converter/sheet_file.h"
#include "fonts/font.h"
#include "fuzz_support.h"
#include "pictures/bmp.h"
#include "pictures/png.h"

namespace {

constexpr const char* kSheetName = "s.bmp";
constexpr const char* kFontName = "s.fon";
constexpr std::size_t kPixelOffsetField = 10;
constexpr std::size_t kInfoSizeField = 14;
constexpr std::size_t kHeightField = 22;
constexpr std::size_t kBitsField = 28;
constexpr std::size_t kCompressionField = 30;
constexpr std::size_t kColoursUsedField = 46;
constexpr std::size_t kPictureBytes = 320 * 200;
constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::size_t kWidthAnswerByte = 6;
constexpr std::size_t kHeightAnswerByte = 7;

std::uint32_t Le32(std::span<const std::uint8_t> bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | bytes[offset + static_cast<std::size_t>(i)];
  return value;
}

// Whether the file is a BMP with a Windows header of 8 bits a pixel, stored
// without compression: its pixels are the file's bytes.
bool IsPlainEightBitBmp(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 54 && bytes[0] == 'B' && bytes[1] == 'M' &&
         Le32(bytes, kInfoSizeField) >= 40 && bytes[kBitsField] == 8 &&
         bytes[kBitsField + 1] == 0 && Le32(bytes, kCompressionField) == 0;
}

// The 64,000 bytes at the pixel offset of the file header, if the file holds
// them.
std::optional<std::span<const std::uint8_t>> PixelsInFile(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 54) return std::nullopt;
  const std::uint64_t offset = Le32(bytes, kPixelOffsetField);
  if (offset + kPictureBytes > bytes.size()) return std::nullopt;
  return bytes.subspan(offset, kPictureBytes);
}

bool TopRowFirst(std::span<const std::uint8_t> bytes) {
  return static_cast<std::int32_t>(Le32(bytes, kHeightField)) < 0;
}

// Entry i of the colour table (blue, green, red, reserved) as red, green,
// blue, as many as the header counts.
bool PaletteIsColourTable(std::span<const std::uint8_t> bytes,
                          const pictures::IndexedImage& picture) {
  const std::uint64_t table = kFileHeaderBytes + Le32(bytes, kInfoSizeField);
  const std::uint32_t used = Le32(bytes, kColoursUsedField);
  const std::uint32_t count = used == 0 ? 256 : used;
  if (count > 256 || table + 4 * count > bytes.size()) return false;
  if (picture.colours.size() != count) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    const pictures::Colour expected{bytes[table + 4 * i + 2], bytes[table + 4 * i + 1],
                                    bytes[table + 4 * i]};
    if (picture.colours[i] != expected) return false;
  }
  return true;
}

void CheckReadSheetFile(std::span<const std::uint8_t> bytes, const glyphcut::SheetRead& read) {
  const pictures::IndexedImage& picture = read.value;
  if (!read.ok()) {
    fuzz::Check(picture.indices.empty(), "a refused sheet gives no picture");
    return;
  }
  fuzz::Check(
      picture.width == 320 && picture.height == 200 && picture.indices.size() == kPictureBytes,
      "an accepted sheet is 320 x 200");
  fuzz::Check(picture.colours.size() <= 256, "a sheet has at most 256 colours");
  fuzz::Check(pictures::LooksLikeBmp(bytes) || pictures::LooksLikePng(bytes),
              "an accepted sheet begins as a BMP or a PNG");
  if (!IsPlainEightBitBmp(bytes)) return;
  const auto pixels = PixelsInFile(bytes);
  fuzz::Check(pixels.has_value(), "an accepted sheet holds its pixels");
  const bool top_down = TopRowFirst(bytes);
  for (int row = 0; row < 200; ++row) {
    const int y = top_down ? row : 199 - row;
    const auto file_row = pixels->subspan(static_cast<std::size_t>(row) * 320, 320);
    fuzz::Check(std::equal(file_row.begin(), file_row.end(),
                           picture.indices.begin() + static_cast<std::ptrdiff_t>(y) * 320),
                "the picture is the file's pixel bytes, upright");
  }
  fuzz::Check(PaletteIsColourTable(bytes, picture), "the colours are the colour table");
}

// The picture pixel in column x and row y counted from the top.
std::uint8_t PicturePixel(const pictures::IndexedImage& picture, int x, int y) {
  return picture.indices[static_cast<std::size_t>(y) * 320 + static_cast<std::size_t>(x)];
}

// The font file the converter writes for the sheet: W, H, 138 advance widths
// of W, and cell c - 32 of the 20-column grid as the glyph of code c.
std::vector<std::uint8_t> ExpectedFont(const pictures::IndexedImage& picture, int width,
                                       int height) {
  fonts::Font font = fonts::MakeFont(width, height);
  for (int code = fonts::kFirstCode; code <= fonts::kLastCode; ++code) {
    fonts::SetAdvanceWidth(font, code, static_cast<std::uint8_t>(width));
    const int cell = code - fonts::kFirstCode;
    auto glyph = fonts::Glyph(font, code);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        glyph[static_cast<std::size_t>(y * width + x)] =
            PicturePixel(picture, width * (cell % 20) + x, height * (cell / 20) + y);
      }
    }
  }
  return font.bytes;
}

// The name, the width and the height on the console, then a typed "ab" and
// Enter for the typing test and a key to end.
std::vector<headless::Step> ConverterSteps(int width, int height) {
  std::vector<headless::Step> steps = fuzz::Steps("line s\nline " + std::to_string(width) +
                                                  "\nline " + std::to_string(height) + "\n");
  auto keys = fuzz::Steps("wait 100\ntype ab\nkey enter\nwait 1000\ntype x\nwait 10\n");
  steps.pop_back();  // the first script's end step
  steps.insert(steps.end(), keys.begin(), keys.end());
  return steps;
}

void CheckConverter(std::span<const std::uint8_t> bytes, const glyphcut::SheetRead& read) {
  const int width = bytes.size() > kWidthAnswerByte ? bytes[kWidthAnswerByte] % 16 : 8;
  const int height = bytes.size() > kHeightAnswerByte ? bytes[kHeightAnswerByte] % 19 : 10;
  std::filesystem::remove(fuzz::WorkingDirectory() / kFontName);
  headless::Reset();
  headless::Schedule(ConverterSteps(width, height));
  const fuzz::RunResult run = fuzz::Run([] { glyphcut::RunProgram(); });
  const bool refused = !read.ok() || !fonts::IsFontSize(width, height);
  fuzz::Check(run.ending == fuzz::Ending::kProgramEnded && run.exit_code == (refused ? 1 : 0),
              "the converter ends in order: status 1 after a refusal, else 0");
  const auto font = fuzz::ReadFile(kFontName);
  if (refused) {
    fuzz::Check(!font.has_value(), "a refused sheet or size writes no font");
    return;
  }
  fuzz::Check(font.has_value() && *font == ExpectedFont(read.value, width, height),
              "the font file holds the sheet's cells");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  fuzz::WriteFile(kSheetName, bytes);
  headless::Reset();
  std::optional<glyphcut::SheetRead> read;
  const fuzz::RunResult run = fuzz::Run([&] { read = glyphcut::ReadSheetFile(kSheetName); });
  fuzz::Check(run.ending == fuzz::Ending::kReturned, "the sheet reader never ends the program");
  fuzz::Check(read->ok() || !faults::IsSystemFault(*read->fault),
              "a readable file is never a system fault");
  CheckReadSheetFile(bytes, *read);
  CheckConverter(bytes, *read);
  return 0;
}
