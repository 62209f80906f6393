// Palette files of any bytes: the reader, and the editor's LOAD > Palette.
//
// A file of at least 768 bytes is a palette, its first 768 bytes; a shorter
// one is refused and changes nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "dialogs/dialog_fonts.h"
#include "editor/commands.h"
#include "editor/resources/resources.h"
#include "editor/state.h"
#include "fonts/font.h"
#include "fonts/palette_file.h"
#include "fuzz_support.h"
#include "platform/devices.h"

namespace {

constexpr const char* kFileName = "p.pal";
using pictures::kPaletteBytes;

bool SamePalette(const pictures::Palette& palette, std::span<const std::uint8_t> bytes) {
  return bytes.size() >= kPaletteBytes && std::equal(palette.begin(), palette.end(), bytes.begin());
}

void CheckReadPaletteFile(std::span<const std::uint8_t> bytes) {
  const fonts::PaletteFileResult result = fonts::ReadPaletteFile(kFileName);
  if (bytes.size() >= kPaletteBytes) {
    fuzz::Check(result.ok(), "768 bytes or more read");
    fuzz::Check(SamePalette(result.value, bytes), "the palette is the file's first 768 bytes");
  } else {
    fuzz::Check(!result.ok() && result.fault->kind == faults::FaultKind::kShort,
                "fewer than 768 bytes are too short");
  }
}

void PrepareEditor() {
  headless::Reset();
  auto& editor = editor::Editor();
  editor = editor::EditorState{};
  editor.interface_font = editor::InterfaceFont();
  editor.edited_font = editor::InterfaceFont();
  editor.undo_copy = editor.edited_font;
  editor.palette = editor::DefaultPalette();
  dialogs::BindFonts(editor.interface_font, editor.edited_font);
  fonts::SelectFont(editor.edited_font);
}

// "YEAH!!!" in the confirmation, then "p" and Enter in the prompt (the
// extension ".pal" is added to a name without one).
const std::vector<headless::Step>& LoadSteps() {
  static const std::vector<headless::Step> steps =
      fuzz::Steps("wait 300\nclick 180 38\nwait 300\ntype p\nkey enter\nwait 50\n");
  return steps;
}

bool DacShows(const pictures::Palette& palette) {
  const auto& dac = pc::TheMachine().dac;
  for (int i = 0; i < 256; ++i) {
    for (int k = 0; k < 3; ++k) {
      if (dac.entries[i][k] != palette[3 * i + k] >> 2) return false;
    }
  }
  return true;
}

void CheckLoadPalette(std::span<const std::uint8_t> bytes) {
  PrepareEditor();
  headless::Schedule(LoadSteps());
  const fuzz::RunResult run = fuzz::Run([] { editor::LoadPalette(); });
  const auto& editor = editor::Editor();
  fuzz::Check(run.ending != fuzz::Ending::kProgramEnded, "LOAD > Palette never ends the program");
  if (bytes.size() >= kPaletteBytes) {
    fuzz::Check(run.ending == fuzz::Ending::kReturned, "LOAD > Palette of a palette returns");
    fuzz::Check(SamePalette(editor.palette, bytes), "the editor's palette is the file's");
    fuzz::Check(DacShows(editor.palette), "the loaded palette is programmed");
  } else {
    fuzz::Check(editor.palette == editor::DefaultPalette(), "a short file changes no palette");
  }
  fuzz::Check(&fonts::CurrentFont() == &editor.edited_font || run.ending != fuzz::Ending::kReturned,
              "the edited font is current after the command");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  fuzz::WriteFile(kFileName, bytes);
  CheckReadPaletteFile(bytes);
  CheckLoadPalette(bytes);
  return 0;
}
