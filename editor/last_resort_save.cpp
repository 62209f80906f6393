#include "editor/last_resort_save.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <span>

#include "editor/state.h"
#include "files/files.h"
#include "fonts/font.h"
#include "platform/pc.h"

namespace editor {

namespace {

// Enough counted names for every save that can have been left behind; past
// them the names carry the time as well, which nobody can take in advance.
constexpr int kCountedNames = 1000;
constexpr int kStampedNames = 1000;
constexpr const char* kUntitledName = "glyphora.fon";
constexpr const char* kOwnDirectory = "glyphora";

std::string& StartingDirectory() {
  static std::string directory;
  return directory;
}

std::string ProgramName() {
  return std::string(Editor().profile.program_name);
}

std::span<const std::uint8_t> EditedFontBytes() {
  const auto& font = Editor().edited_font;
  const std::size_t size = std::min(
      fonts::FontBytes(fonts::FontWidth(font), fonts::FontHeight(font)), font.bytes.size());
  return std::span(font.bytes).first(size);
}

std::string FileNamePart(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// "$XDG_STATE_HOME/glyphora/", else "~/.local/state/glyphora/"; empty when
// neither is known. A relative XDG_STATE_HOME is ignored, as the rule for it says.
std::string StateDirectory() {
  const std::string state = Environment("XDG_STATE_HOME");
  if (!state.empty() && state.front() == '/') return state + "/" + kOwnDirectory + "/";
  const std::string home = Environment("HOME");
  if (home.empty()) return {};
  return home + "/.local/state/" + kOwnDirectory + "/";
}

// A fresh directory only this user may enter, under $TMPDIR (else /tmp).
std::string PrivateTemporaryDirectory() {
  std::string base = Environment("TMPDIR");
  if (base.empty()) base = "/tmp";
  std::string pattern = base + "/" + kOwnDirectory + "-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  return pattern + "/";
}

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  ::localtime_r(&now, &parts);
  std::array<char, 32> text{};
  std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &parts);
  return text.data();
}

// Writes the font under the first free name of one place; nothing, or the
// fault that made the place useless (EEXIST when every name there is taken).
faults::WriteFault SaveIn(const std::string& font_name, std::string& saved_as) {
  const std::string stamp = TimeStamp();
  faults::WriteFault fault = faults::WriteFaultOf(EEXIST);
  for (int attempt = 0;
       attempt < kCountedNames + kStampedNames && fault && fault->error_number == EEXIST;
       ++attempt) {
    const std::string name = LastResortName(font_name, attempt, stamp);
    fault = files::WriteNewFile(name, EditedFontBytes());
    if (!fault) saved_as = name;
  }
  return fault;
}

}  // namespace

std::string LastResortName(const std::string& kept_name, int attempt, const std::string& stamp) {
  std::string name = (kept_name.empty() ? kUntitledName : kept_name) + ".save";
  if (attempt >= kCountedNames) {
    name += '.' + stamp;
    attempt -= kCountedNames;
  }
  if (attempt > 0) {
    name += '.';
    name += std::to_string(attempt);
  }
  return name;
}

std::vector<LastResortPlace> LastResortPlaces(const std::string& kept_name,
                                              const std::string& starting_directory) {
  const std::string file = FileNamePart(kept_name.empty() ? kUntitledName : kept_name);
  std::vector<LastResortPlace> places = {
      {kept_name.empty() ? std::string(kUntitledName) : kept_name, false}};
  if (const std::string state = StateDirectory(); !state.empty()) {
    places.push_back({state + file, true});
  }
  // The starting directory is often the font's own, tried already.
  const std::string in_start = starting_directory + "/" + file;
  if (!starting_directory.empty() && !files::SameFile(in_start, places.front().name)) {
    places.push_back({in_start, false});
  }
  return places;
}

void SaveLastResort() {
  if (!EditedFontIsModified()) return;
  std::vector<LastResortPlace> places =
      LastResortPlaces(Editor().kept_font_name, StartingDirectory());
  faults::WriteFault first_fault;
  std::string saved_as;
  for (std::size_t i = 0; i <= places.size(); ++i) {
    std::string made_directory;
    if (i == places.size()) {  // the last place is made only when it is needed
      made_directory = PrivateTemporaryDirectory();
      if (made_directory.empty()) break;
      places.push_back({made_directory + FileNamePart(places.front().name), false});
    }
    if (places[i].make_directories) files::MakeDirectoriesFor(places[i].name);
    const faults::WriteFault fault = SaveIn(places[i].name, saved_as);
    if (!fault) {
      pc::ConsoleWriteError(ProgramName() + ": the unsaved font is saved in " + saved_as);
      return;
    }
    if (!made_directory.empty()) ::rmdir(made_directory.c_str());
    if (!first_fault) first_fault = fault;
  }
  pc::ConsoleWriteError(ProgramName() +
                        ": the unsaved font could not be saved: " + faults::TextOf(first_fault));
}

void InstallLastResortSave() {
  std::array<char, 4096> directory{};
  if (::getcwd(directory.data(), directory.size()) != nullptr)
    StartingDirectory() = directory.data();
  pc::SetLastResortSave(SaveLastResort);
}

}  // namespace editor
