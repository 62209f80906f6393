// glyphora09's start-up on a "glyphora.dat" of any bytes (beside a good
// "glyphora.pal"): the picture reader alone, and the whole start-up.
//
// The file is a font, as every font file, followed at the font's size F by a
// picture: 16-bit width 1..118 and height 1..126, low byte first, then that
// many rows of pixels. A file that holds both starts the editor with both
// fonts and the undo copy equal to the font and the picture as stored; any
// other file ends the program with the run-time error report before graphics
// mode.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "editor/state.h"
#include "editor09/data_files.h"
#include "editor09/glyphora09.h"
#include "fonts/font.h"
#include "fuzz_support.h"
#include "platform/devices.h"
#include "platform/pc.h"

namespace {

constexpr std::size_t kPictureHeaderBytes = 4;

struct DataFile {
  std::vector<std::uint8_t> font;
  std::uint16_t picture_width = 0;
  std::uint16_t picture_height = 0;
  std::vector<std::uint8_t> pixels;
};

std::uint16_t Le16(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

std::optional<std::size_t> FontSize(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 2 || !fonts::IsFontSize(bytes[0], bytes[1])) return std::nullopt;
  const std::size_t size = fonts::FontBytes(bytes[0], bytes[1]);
  if (bytes.size() < size) return std::nullopt;
  return size;
}

// The picture behind `offset`, if the file holds one of a size that fits.
std::optional<DataFile> PictureAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
  if (bytes.size() < offset + kPictureHeaderBytes) return std::nullopt;
  DataFile file;
  file.picture_width = Le16(bytes, offset);
  file.picture_height = Le16(bytes, offset + 2);
  if (file.picture_width < 1 || file.picture_width > glyphora09::kMaxPictureWidth ||
      file.picture_height < 1 || file.picture_height > glyphora09::kMaxPictureHeight) {
    return std::nullopt;
  }
  const std::size_t start = offset + kPictureHeaderBytes;
  const std::size_t count = std::size_t{file.picture_width} * file.picture_height;
  if (bytes.size() < start + count) return std::nullopt;
  file.pixels.assign(bytes.begin() + static_cast<long>(start),
                     bytes.begin() + static_cast<long>(start + count));
  return file;
}

// The font and the picture the file holds, or nothing when it lacks either.
std::optional<DataFile> DataFileIn(std::span<const std::uint8_t> bytes) {
  const auto font_size = FontSize(bytes);
  if (!font_size) return std::nullopt;
  auto file = PictureAt(bytes, *font_size);
  if (file) file->font.assign(bytes.begin(), bytes.begin() + static_cast<long>(*font_size));
  return file;
}

// The reader on its own, at every offset a font could put the picture.
void CheckReadPictureFile(std::span<const std::uint8_t> bytes) {
  const std::size_t offset = FontSize(bytes).value_or(bytes.size() > 1 ? 2 : 0);
  const glyphora09::PictureFileResult read =
      glyphora09::ReadPictureFile(glyphora09::kDataFileName, offset);
  const auto expected = PictureAt(bytes, offset);
  if (!expected) {
    fuzz::Check(!read.ok(), "a picture that the file lacks or that does not fit is not read");
    fuzz::Check(read.value.pixels.empty(), "a refused picture gives no pixels");
    return;
  }
  fuzz::Check(read.ok(), "a whole picture reads");
  fuzz::Check(read.value.width == expected->picture_width &&
                  read.value.height == expected->picture_height &&
                  read.value.pixels == expected->pixels,
              "the picture read is the file's");
}

void CheckStartUp(std::span<const std::uint8_t> bytes) {
  const auto expected = DataFileIn(bytes);
  headless::Reset();
  headless::Schedule(fuzz::Steps("wait 200\n"));
  const fuzz::RunResult run = fuzz::Run([] { glyphora09::RunProgram(); });
  const auto& editor = editor::Editor();
  if (!expected) {
    fuzz::Check(run.ending == fuzz::Ending::kProgramEnded && run.exit_code != 0,
                "a data file without a font and a fitting picture is a run-time error");
    fuzz::Check(pc::TheMachine().mode == pc::kModeText, "the report stands on the text screen");
    return;
  }
  fuzz::Check(run.ending == fuzz::Ending::kInputExhausted, "a good data file starts the editor");
  fuzz::Check(editor.interface_font.bytes == expected->font &&
                  editor.edited_font.bytes == expected->font &&
                  editor.undo_copy.bytes == expected->font,
              "both fonts and the undo copy are the file's font");
  fuzz::Check(&editor.interface_font != &editor.edited_font, "the two fonts are separate");
  fuzz::Check(editor.picture_width == expected->picture_width &&
                  editor.picture_height == expected->picture_height &&
                  editor.picture == expected->pixels,
              "the picture is the file's");
  fuzz::Check(
      fonts::CurrentWidth() == expected->font[0] && fonts::CurrentHeight() == expected->font[1],
      "the edited font's size is current");
}

std::vector<std::uint8_t>& PaletteFile() {
  static std::vector<std::uint8_t> bytes = glyphora09::BuiltPaletteFile();
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  fuzz::WriteFile(glyphora09::kPaletteFileName, PaletteFile());
  fuzz::WriteFile(glyphora09::kDataFileName, bytes);
  CheckReadPictureFile(bytes);
  CheckStartUp(bytes);
  return 0;
}
