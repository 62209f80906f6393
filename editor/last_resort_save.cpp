#include "editor/last_resort_save.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <span>

#include "editor/state.h"
#include "fonts/font.h"
#include "platform/files.h"
#include "platform/pc.h"

namespace editor {

namespace {

// Enough names for every save that can have been left behind.
constexpr int kMaxAttempts = 1000;
constexpr const char* kUntitledName = "glyphora.fon";

std::string ProgramName() {
  return std::string(Editor().profile.program_name);
}

std::span<const std::uint8_t> EditedFontBytes() {
  const auto& font = Editor().edited_font;
  const std::size_t size = std::min(
      fonts::FontBytes(fonts::FontWidth(font), fonts::FontHeight(font)), font.bytes.size());
  return std::span(font.bytes).first(size);
}

}  // namespace

std::string LastResortName(const std::string& kept_name, int attempt) {
  std::string name = (kept_name.empty() ? kUntitledName : kept_name) + ".save";
  if (attempt > 0) {
    name += '.';
    name += std::to_string(attempt);
  }
  return name;
}

void SaveLastResort() {
  if (!EditedFontIsModified()) return;
  const std::string& kept = Editor().kept_font_name;
  int error = EEXIST;
  for (int attempt = 0; attempt < kMaxAttempts && error == EEXIST; ++attempt) {
    const std::string name = LastResortName(kept, attempt);
    error = pc::WriteNewFile(name, EditedFontBytes());
    if (error == 0) {
      pc::ConsoleWriteError(ProgramName() + ": the unsaved font is saved in " + name);
      return;
    }
  }
  pc::ConsoleWriteError(ProgramName() +
                        ": the unsaved font could not be saved: " + std::strerror(error));
}

void InstallLastResortSave() {
  pc::SetLastResortSave(SaveLastResort);
}

}  // namespace editor
