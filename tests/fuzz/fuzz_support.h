// What the fuzz harnesses share: invariant checks that stop the run, a working
// directory of their own for the files a run reads and writes, and scripted
// input for the headless PC.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "tools/script.h"

namespace fuzz {

// Stops the run with a trap when an invariant does not hold; libFuzzer then
// keeps the input as a crash file.
inline void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::fflush(stderr);
  __builtin_trap();
}

namespace detail {

inline std::filesystem::path& WorkingDirectoryPath() {
  static std::filesystem::path path;
  return path;
}

inline void RemoveWorkingDirectory() {
  std::error_code ignored;
  if (!WorkingDirectoryPath().empty()) std::filesystem::remove_all(WorkingDirectoryPath(), ignored);
}

}  // namespace detail

// Where the working directories are made: $GLYPH_FUZZ_TMP if set, else
// /dev/shm, else the system's temporary directory.
inline std::filesystem::path WorkingDirectoryBase() {
  if (const char* base = std::getenv("GLYPH_FUZZ_TMP"); base && *base) return base;
  if (std::filesystem::is_directory("/dev/shm")) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

// A fresh directory, made the current directory on the first call and removed
// when the process ends normally. Every process of a parallel run has its
// own. Since the current directory changes, libFuzzer must be given absolute
// paths for its corpora and artifacts.
inline const std::filesystem::path& WorkingDirectory() {
  auto& path = detail::WorkingDirectoryPath();
  if (!path.empty()) return path;
  const std::filesystem::path base = WorkingDirectoryBase();
  std::string pattern = (base / "glyph-fuzz-XXXXXX").string();
  Check(::mkdtemp(pattern.data()) != nullptr, "a working directory can be made");
  path = std::filesystem::absolute(pattern);
  std::filesystem::current_path(path);
  std::atexit(detail::RemoveWorkingDirectory);
  return path;
}

// Empties the working directory, so that every run starts from the same files.
inline void ClearWorkingDirectory() {
  for (const auto& entry : std::filesystem::directory_iterator(WorkingDirectory())) {
    std::filesystem::remove_all(entry.path());
  }
}

// Writes a file in the working directory, replacing one of the same name.
inline void WriteFile(const std::string& name, std::span<const std::uint8_t> bytes) {
  std::ofstream out(WorkingDirectory() / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  Check(static_cast<bool>(out.flush()), "a file in the working directory can be written");
}

// The file's bytes, or nothing when it does not exist.
inline std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& name) {
  std::ifstream in(WorkingDirectory() / name, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The steps of a script that the harness itself wrote; a script that does not
// parse is the harness's own fault.
inline std::vector<headless::Step> Steps(std::string_view script) {
  glyphplay::ParsedScript parsed = glyphplay::ParseScript(script);
  Check(parsed.ok, "the harness's own script parses");
  return std::move(parsed.steps);
}

// The same steps, each due `offset_ms` later.
inline std::vector<headless::Step> Later(std::vector<headless::Step> steps,
                                         std::uint64_t offset_ms) {
  for (auto& step : steps) step.time_ms += offset_ms;
  return steps;
}

// A keystroke due at time_ms.
inline headless::Step KeyStep(std::uint16_t key, std::uint64_t time_ms) {
  headless::Step step;
  step.kind = headless::StepKind::kKey;
  step.key = key;
  step.time_ms = time_ms;
  return step;
}

// How a run of program code on the headless PC ended.
enum class Ending { kReturned, kInputExhausted, kProgramEnded };

struct RunResult {
  Ending ending = Ending::kReturned;
  int exit_code = 0;  // for kProgramEnded
};

template <typename Code>
RunResult Run(Code code) {
  try {
    code();
    return {Ending::kReturned, 0};
  } catch (const headless::InputExhausted&) {
    return {Ending::kInputExhausted, 0};
  } catch (const headless::ProgramEnded& ended) {
    return {Ending::kProgramEnded, ended.code};
  }
}

}  // namespace fuzz
